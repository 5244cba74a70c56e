# The tests of what a user or a packager gets: the installation, the Debian package, the manual
# page and the examples of the documents; for Windows, the zip. They run this machine's tools
# and programs, so the other cross builds leave them out.
set(scripts ${CMAKE_SOURCE_DIR}/tests/process/packaging)

# The Windows zip is held to the Linux build of the same sources, built in build/ first.
if(WIN32)
  set(ARCSINE_LINUX_PROGRAM ${CMAKE_SOURCE_DIR}/build/arcsine
      CACHE FILEPATH "The Linux program whose output the zip's program must write")
  add_executable(version_info ${version_info_sources})
  target_link_options(version_info PRIVATE -municode)
  target_link_libraries(version_info PRIVATE version)
  add_test(NAME Release.WindowsZipHoldsTheProgramAndItsTexts
           COMMAND ${scripts}/windows_zip.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
                   ${ARCSINE_LINUX_PROGRAM} ${CMAKE_OBJDUMP} $<TARGET_FILE:version_info>)
  return()
endif()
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
# Every installation from the build, cpack's among them, writes the build's install manifest,
# which the uninstallation of the scratch prefix reads: one of them at a time.
foreach(installing Release.InstallsIntoAScratchPrefix Release.DebianPackageInstallsAndRuns
                   Release.DebianPackagePassesLintian)
  if(TEST ${installing})
    set_tests_properties(${installing} PROPERTIES RESOURCE_LOCK install_manifest)
  endif()
endforeach()
