# Where a distribution puts things: the programs, their manual pages and, on Linux, the demo
# saver, a desktop entry for its settings dialog and the display-mode description xscreensaver's
# settings program reads. The desktop entry and that description name installed paths, so they
# are made for the prefix the build was configured with; install there (no other --prefix).
include(GNUInstallDirs)

install(TARGETS glimmer-pack RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET glimmer)
  install(TARGETS glimmer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/docs/man/glimmer.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/docs/man/glimmer-pack.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(WIN32 OR NOT TARGET glimmer)
  return()
endif()

set(GLIMMER_INSTALLED_RUNTIME ${CMAKE_INSTALL_FULL_BINDIR}/glimmer)
set(GLIMMER_DEMO_SAVER_PATH ${CMAKE_INSTALL_FULL_DATADIR}/glimmer/demo.scr)
set(glimmer_dist ${PROJECT_SOURCE_DIR}/dist/linux)
configure_file(${glimmer_dist}/glimmer.xml.in ${CMAKE_BINARY_DIR}/dist/glimmer.xml @ONLY)
# xscreensaver reads display-mode descriptions from its own system folder only, whatever the
# prefix: /usr/local/share/xscreensaver/config would never be seen.
set(GLIMMER_XSCREENSAVER_CONFIG_DIR /usr/share/xscreensaver/config
    CACHE PATH "Where xscreensaver-settings reads display-mode descriptions")
install(FILES ${CMAKE_BINARY_DIR}/dist/glimmer.xml DESTINATION ${GLIMMER_XSCREENSAVER_CONFIG_DIR})

if(TARGET glimmer-demo-saver)
  install(FILES ${GLIMMER_DEMO_SAVER_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/glimmer)
  configure_file(${glimmer_dist}/glimmer-demo-settings.desktop.in
                 ${CMAKE_BINARY_DIR}/dist/glimmer-demo-settings.desktop @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/dist/glimmer-demo-settings.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
