# Run by cpack on the Debian package it has made: ar recorded each member's mode from the file
# cpack wrote, as the umask left it (0664 under 002). The archive is written again in ar's
# deterministic mode, every member 0644 and owned by 0, as dpkg-deb writes it, so that the
# package's bytes do not depend on the umask.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
foreach(package ${CPACK_PACKAGE_FILES})
  set(members ${package}.members)
  file(REMOVE_RECURSE ${members})
  file(MAKE_DIRECTORY ${members})
  execute_process(COMMAND ${CPACK_ARCSINE_AR} t ${package} OUTPUT_VARIABLE names
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" names "${names}")
  execute_process(COMMAND ${CPACK_ARCSINE_AR} x ${package} WORKING_DIRECTORY ${members}
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${package})
  execute_process(COMMAND ${CPACK_ARCSINE_AR} rcD ${package} ${names} WORKING_DIRECTORY ${members}
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${members})
endforeach()
