# The Debian packages of what `cmake --install` puts in place: `cpack -G DEB` in the package build
# (the package preset, see scripts/package-test.sh). Two packages, one per install component:
# glimmer (the runtime, glimmer-pack, manual pages, desktop entry, xscreensaver description, demo
# saver) and glimmer-flash (the Flash player's plugin and the emulator's files, with the web
# engine it needs), so that the web engine is only installed for savers that play Flash.
# dpkg-shlibdeps finds the packages of the linked libraries (Qt with its platform and multimedia
# plug-ins, the picture and font libraries); the rest are loaded at run time, out of its sight,
# and named below.
set(CPACK_PACKAGE_NAME glimmer)
set(CPACK_PACKAGE_VENDOR "Glimmer developers")
set(CPACK_PACKAGE_CONTACT "Glimmer developers <glimmer@example.org>")
# The desktop entry and the xscreensaver description name installed paths: the package is laid out
# under the prefix the build was configured with (configure with -DCMAKE_INSTALL_PREFIX=/usr).
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING IGNORE)
set(CPACK_COMPONENTS_ALL runtime)
if(TARGET glimmer-flash)
  list(APPEND CPACK_COMPONENTS_ALL flash)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debug symbols are left out: the programs are stripped.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME glimmer)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
    "runtime and builder for packaged slideshow screen savers\n\
A Glimmer saver is one executable with a data package appended: pictures,\n\
animations, videos and captions with transitions, music and default settings.\n\
glimmer plays a saver full screen, as an xscreensaver display mode, as a\n\
preview or as a presentation, and shows its settings dialog; glimmer-pack\n\
builds, inspects and unpacks packages. A demo saver is included.\n\
Flash movies play with the glimmer-flash package.")
# Qt's media player crashes without GStreamer's base plug-ins, which also decode Ogg; the good
# ones decode WAV, MP3 and AVI. The bad ones bring MIDI (FluidSynth, with a General MIDI
# soundfont) and MPEG program streams, the ugly ones ASF and MPEG video, libav the Windows Media
# and most AVI codecs; the video export decodes video items' sound and pictures with the same
# plug-ins (converted and scaled by the base ones) and encodes with the ugly (x264), libav (AAC)
# and good (VP9, muxers) ones, and names the package when one is missing. Qt's Wayland plug-in runs the settings and presentation windows natively
# in a Wayland session, which without it has no display the program can open; xdg-open opens the
# savers' links.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, qt6-wayland")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_RECOMMENDS
    "gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly, gstreamer1.0-libav, \
timgm6mb-soundfont | sf2-soundfont-gm, xdg-utils")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SUGGESTS "glimmer-flash, xscreensaver | xautolock | xss-lock | swayidle")

set(CPACK_DEBIAN_FLASH_PACKAGE_NAME glimmer-flash)
set(CPACK_COMPONENT_FLASH_DESCRIPTION
    "Flash player for Glimmer screen savers\n\
The plugin that lets glimmer play the Flash movies of a saver, through the Qt\n\
web engine and the Ruffle Flash emulator, whose runtime files it includes.\n\
Without it, a saver's Flash items are skipped.")
# The web engine's helper process, which the plugin does not link, comes with the web engine's
# own dependency information (dpkg-shlibdeps names libqt6webenginecore6-bin).
set(CPACK_DEBIAN_FLASH_PACKAGE_DEPENDS "glimmer (= ${PROJECT_VERSION})")
set(CPACK_GENERATOR DEB)
include(CPack)
