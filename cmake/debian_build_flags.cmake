# A Release build for this machine takes the hardening flags that Debian builds its packages
# with, from dpkg-buildflags: every hardening feature (_FORTIFY_SOURCE, the stack protector,
# relro and now, PIE where the compiler does not make it by default). The optimisation and
# debug options stay the build type's: the build strips what it installs, and the other build
# types are for debugging.
option(ARCSINE_DEBIAN_BUILD_FLAGS "Build a Release for this machine with dpkg-buildflags' flags" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT ARCSINE_DEBIAN_BUILD_FLAGS OR NOT DPKG_BUILDFLAGS OR CMAKE_CROSSCOMPILING
   OR NOT CMAKE_BUILD_TYPE STREQUAL Release)
  return()
endif()

function(debian_build_flags variable)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          "DEB_${variable}_MAINT_STRIP=-g -O2" ${DPKG_BUILDFLAGS} --get ${variable}
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${variable} ${flags} PARENT_SCOPE)
endfunction()

debian_build_flags(CPPFLAGS)
debian_build_flags(CXXFLAGS)
debian_build_flags(LDFLAGS)
add_compile_options(${CPPFLAGS} ${CXXFLAGS})
add_link_options(${LDFLAGS})
message(STATUS "Debian's build flags: ${CPPFLAGS} ${CXXFLAGS} ${LDFLAGS}")
set(debian_build_flags_taken TRUE)
