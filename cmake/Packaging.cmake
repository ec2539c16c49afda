# The Debian package: whatever the install rules put in place, under /usr, with Depends worked
# out from the libraries the installed programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fivora)
set(CPACK_PACKAGE_VENDOR Talvex)
# No address is served for it, so none is given.
set(CPACK_PACKAGE_CONTACT "Talvex")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Talvex")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five in a row against the computer")
set(CPACK_PACKAGE_DESCRIPTION "Place stones on a 15 x 15 board against the computer. The first \
side with five or more in an unbroken row, column or diagonal wins. Three levels, hints, \
take-back, saved games and sounds.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by name at run time, so no linked library tells: the status panel's font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra")
# Sound reaches a desktop's sound server through its ALSA plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libasound2-plugins | pipewire-alsa")
# Debian's place for the licence of a package's files.
install(FILES ${PROJECT_SOURCE_DIR}/res/linux/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/fivora)
include(CPack)
