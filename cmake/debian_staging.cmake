# Run by cpack on the installed tree before it makes the Debian package of it: the tree is made
# into what Debian's policy asks of a package, as Debian's own packaging tools make it.
#   - the program stripped of the .comment and .note sections too, as dh_strip strips;
#   - the manual page, the changelog and the documents larger than 4 kB compressed with
#     `gzip -9n` (the best compression, no file name or time in the header, so that a rebuild
#     gives the same bytes), as dh_compress compresses;
#   - the licence in the machine-readable copyright file instead of LICENSE;
#   - the Debian changelog as changelog.gz, CHANGELOG.md kept beside it as the upstream one;
#   - the lintian overrides of debian/, with their reasons;
#   - the permissions set, not inherited from the umask, as dh_fixperms sets them: folders and
#     programs 0755, other files 0644.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(documents ${root}/${CPACK_ARCSINE_DOCUMENTS})

execute_process(COMMAND ${CPACK_ARCSINE_STRIP} --remove-section=.comment --remove-section=.note
                        ${root}/${CPACK_ARCSINE_PROGRAM}
                COMMAND_ERROR_IS_FATAL ANY)

function(compress source target)
  execute_process(COMMAND gzip -9nc ${source} OUTPUT_FILE ${target} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
function(compress_in_place file)
  compress(${file} ${file}.gz)
  file(REMOVE ${file})
endfunction()
compress_in_place(${root}/${CPACK_ARCSINE_MANUAL_PAGE})
compress(${CPACK_ARCSINE_DEBIAN_FILES}/changelog ${documents}/changelog.gz)
file(REMOVE ${documents}/LICENSE)
file(COPY ${CPACK_ARCSINE_DEBIAN_FILES}/copyright DESTINATION ${documents})
file(GLOB_RECURSE texts ${documents}/*)
foreach(text ${texts})
  file(SIZE ${text} size)
  if(size GREATER 4096 AND NOT text MATCHES "(/copyright|\\.gz)$")
    compress_in_place(${text})
  endif()
endforeach()

set(overrides ${root}/share/lintian/overrides)
file(MAKE_DIRECTORY ${overrides})
file(COPY_FILE ${CPACK_ARCSINE_DEBIAN_FILES}/arcsine.lintian-overrides ${overrides}/arcsine)

execute_process(COMMAND chmod -R u=rwX,go=rX ${CPACK_TEMPORARY_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
