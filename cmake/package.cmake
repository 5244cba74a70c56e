# A Debian package of what the install rules install: `make deb`, or `cpack -G DEB` in the
# build folder once the program is built, writes arcsine_<version>_<architecture>.deb. Its
# dependencies are read from the program by dpkg-shlibdeps, so they follow whatever the build
# links.
set(ARCSINE_MAINTAINER "arcsine authors <arcsine@example.org>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME arcsine)
set(CPACK_PACKAGE_VENDOR "the arcsine authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Each line is a line of the Description field; an empty line separates paragraphs.
set(CPACK_PACKAGE_DESCRIPTION "\
arcsine asks for one number x and writes its arcsine: a real value for
-1 <= x <= 1, a complex (real part, imaginary part) pair outside. Every step
is evaluated in 80-bit extended precision, and numbers are written in a fixed
form of at most 16 significant digits with the exponent letter D.

It re-creates a DOS program with its dialogue, its bytes and its exit status
kept exactly, on a terminal and with redirected standard streams: it reads no
arguments, takes one value per run, and ends with exit status 0 after an
error too, so that scripts tell a result from an error by the output.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CONTACT "${ARCSINE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ARCSINE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)

# The installed tree made into what Debian asks of a package (cmake/debian_staging.cmake).
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_staging.cmake)
set(CPACK_ARCSINE_DEBIAN_FILES ${CMAKE_SOURCE_DIR}/debian)
set(CPACK_ARCSINE_PROGRAM ${CMAKE_INSTALL_BINDIR}/arcsine)
set(CPACK_ARCSINE_MANUAL_PAGE ${CMAKE_INSTALL_MANDIR}/man1/arcsine.1)
set(CPACK_ARCSINE_DOCUMENTS ${CMAKE_INSTALL_DOCDIR})
set(CPACK_ARCSINE_STRIP ${CMAKE_STRIP})
# The package's archive written without the umask's modes (cmake/debian_archive.cmake).
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_archive.cmake)
set(CPACK_ARCSINE_AR ${CMAKE_AR})

# The package needs the program alone: installing builds nothing, so that packaging does not
# wait for the tests and benchmarks (`make deb` builds the program first).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
