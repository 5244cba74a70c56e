# A Debian package of what the install rules install: `cpack -G DEB` in the build folder
# writes arcsine_<version>_<architecture>.deb. Its dependencies are read from the program by
# dpkg-shlibdeps, so they follow whatever the build links.
set(ARCSINE_MAINTAINER "arcsine authors <arcsine@example.org>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME arcsine)
set(CPACK_PACKAGE_VENDOR "the arcsine authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "It asks for one number x on its own line editor and writes \
the arcsine of x in a fixed legacy number form: a real value for -1 <= x <= 1, a complex \
(real part, imaginary part) pair outside. Every step is evaluated in 80-bit extended \
precision. It works on a terminal and with redirected standard streams.")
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
include(CPack)
