# The tests of what a user or a packager gets: the installation, the Debian package, the manual
# page and the examples of the documents. They run this machine's tools and programs, so a
# cross build leaves them out.
if(CMAKE_CROSSCOMPILING)
  return()
endif()

target_sources(process_tests PRIVATE tests/process/support/shell_run.cpp
                                     tests/process/support/app/documented_examples.cpp)
target_compile_definitions(process_tests PRIVATE ARCSINE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

find_program(GROFF groff ${test_requirement})
find_program(DPKG_DEB dpkg-deb ${test_requirement})
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps ${test_requirement})
find_program(LINTIAN lintian ${test_requirement})
set(scripts ${CMAKE_SOURCE_DIR}/tests/process/packaging)

add_test(NAME Release.InstallsIntoAScratchPrefix
         COMMAND ${scripts}/installs_into_prefix.sh ${CMAKE_BINARY_DIR})
add_test(NAME Release.DocumentsNameTheVersion
         COMMAND ${scripts}/documents_name_version.sh ${CMAKE_SOURCE_DIR} ${PROJECT_VERSION})
if(GROFF)
  add_test(NAME Release.ManualPageRendersWithoutWarnings
           COMMAND ${scripts}/manual_page.sh ${CMAKE_SOURCE_DIR}/doc/arcsine.1)
endif()
if(DPKG_DEB AND DPKG_SHLIBDEPS)
  add_test(NAME Release.DebianPackageInstallsAndRuns
           COMMAND ${scripts}/debian_package.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
endif()
# Lintian holds a package to Debian's hardening, which only the build with Debian's flags has.
if(DPKG_DEB AND LINTIAN AND debian_build_flags_taken)
  add_test(NAME Release.DebianPackagePassesLintian
           COMMAND ${scripts}/debian_package_lintian.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
endif()
