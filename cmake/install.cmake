# The program, its manual page and its documents, under the usual prefix folders:
#   cmake --install build --prefix /usr/local     (DESTDIR in the environment stages it)
# The installation's manifest, build/install_manifest.txt, lists what it put in place, which
# cmake/uninstall.cmake removes.
include(GNUInstallDirs)

install(TARGETS arcsine RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES doc/arcsine.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md LICENSE CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(PROGRAMS doc/examples/asin DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
