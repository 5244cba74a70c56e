# Removes what an installation put in place, as its manifest lists it, and then the program's
# own folders, its documents' (doc/arcsine and below), when that leaves them empty; shared
# folders such as bin/ stay. DESTDIR in the environment names the staging root, as for the
# installation, whose manifest lists the paths without it.
#   cmake -DMANIFEST=build/installed_files.txt -P cmake/uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "No installation manifest ${MANIFEST}: `make install` writes it")
endif()
file(STRINGS "${MANIFEST}" installed)
set(own_folders)
foreach(file ${installed})
  set(file "$ENV{DESTDIR}${file}")
  message(STATUS "Removing ${file}")
  file(REMOVE "${file}")
  get_filename_component(folder "${file}" DIRECTORY)
  string(REGEX MATCH "/doc/arcsine/" own "${folder}/")
  if(own)
    list(APPEND own_folders "${folder}")
  endif()
endforeach()
# Deepest first, so that a folder emptied of its subfolders goes too.
list(REMOVE_DUPLICATES own_folders)
list(SORT own_folders ORDER DESCENDING)
foreach(folder ${own_folders})
  file(GLOB left "${folder}/*")
  if(NOT left)
    file(REMOVE_RECURSE "${folder}")
  endif()
endforeach()
