# The Debian package of zvhost: `cpack -G DEB` in the build folder makes it of what
# `cmake --install` installs (cmake/Install.cmake), under /usr and stripped, with the
# dependencies on shared libraries that dpkg-shlibdeps finds and those on the packages of the
# files that zvhost reads at run time.
set(CPACK_PACKAGE_NAME zvhost)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Zelvora menus maintainers <maintainers@zelvora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "navigation menus for websites: the Orbalis and Varneth plug-ins and zvhost")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Two navigation-menu plug-ins: Orbalis, a round floating button that unfolds a\n"
  "list of links with icons, and Varneth, a square trigger that slides out a row\n"
  "of icons; and zvhost, which loads them, edits the menus of a site in its editor\n"
  "window (zvhost gui) and publishes the site as web pages for phones, keyboards\n"
  "and screen readers.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Published menus carry the Font Awesome font and style sheet of Debian's package.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-font-awesome")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
