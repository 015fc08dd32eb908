# The Debian package (cpack -G DEB, or the `package` target): what cmake/install.cmake installs,
# under /usr, depending on the runtime packages the program links (found by dpkg-shlibdeps:
# SDL2, SDL2_ttf, SDL2_image, libcurl, the C++ runtime) and the fonts it draws with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillo)
set(CPACK_PACKAGE_VENDOR "Quillo Digital Scales")
set(CPACK_PACKAGE_CONTACT "Quillo Digital Scales <support@quillo-scales.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "novelty weighing tools: tilt scale, balance beam, prank scale, converter")
set(CPACK_PACKAGE_DESCRIPTION "Quillo Digital Scales is four novelty weighing tools in one window:
a digital scale that weighs light objects from the change of a tilt reading
after a calibration with a known weight, a visual scale that works out a
weight from marks placed on two views of a home-made balance beam, a fake
scale for pranks and showcases, and a converter between nine units of weight.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.quillo-scales.example")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Links open in the desktop's browser (xdg-open); HTTPS to the maker's server needs the CA bundle.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, ca-certificates")
include(CPack)
