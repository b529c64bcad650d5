# A Debian package of what `cmake --install` puts in place: `cpack -G DEB` in a release build.
# dpkg-shlibdeps finds the packages of the linked libraries (Qt with its platform and multimedia
# plug-ins, the picture and font libraries); the rest are loaded at run time, out of its sight.
set(CPACK_PACKAGE_NAME glimmer)
set(CPACK_PACKAGE_VENDOR "Glimmer developers")
set(CPACK_PACKAGE_CONTACT "Glimmer developers <glimmer@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "runtime and builder for packaged slideshow screen savers")
set(CPACK_PACKAGE_DESCRIPTION
    "A Glimmer saver is one executable with a data package appended: pictures, animations,\n\
videos and captions with transitions, music and default settings. glimmer plays a saver full\n\
screen, as an xscreensaver display mode, as a preview or as a presentation, and shows its\n\
settings dialog; glimmer-pack builds, inspects and unpacks packages. A demo saver is included.")
# The desktop entry and the xscreensaver description name installed paths: the package is laid out
# under the prefix the build was configured with (configure with -DCMAKE_INSTALL_PREFIX=/usr).
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's media player crashes without GStreamer's base plug-ins; the good ones decode WAV, MP3 and
# the usual video containers. The others widen the formats; xdg-open opens the savers' links.
# Without Qt's Wayland plugin a Wayland session has no display the program can open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly, gstreamer1.0-libav, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver | xautolock | xss-lock | swayidle")
set(CPACK_GENERATOR DEB)
include(CPack)
