# Where a distribution puts things: the programs, their manual pages and, on Linux, the demo
# saver, a desktop entry for its settings dialog and the display-mode description xscreensaver's
# settings program reads. The desktop entry and that description name installed paths, so they
# are made for the prefix the build was configured with; install there (no other --prefix).
include(GNUInstallDirs)

# Everything here is the runtime's component (the glimmer package); the Flash player's plugin and
# the emulator's files are the flash component (src/qt/CMakeLists.txt).
install(TARGETS glimmer-pack RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
set(glimmer_man_pages ${PROJECT_SOURCE_DIR}/docs/man/glimmer-pack.1)
if(TARGET glimmer)
  install(TARGETS glimmer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
  list(APPEND glimmer_man_pages ${PROJECT_SOURCE_DIR}/docs/man/glimmer.1)
endif()

if(WIN32)
  install(FILES ${glimmer_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT runtime)
  return()
endif()

# Manual pages and changelogs are installed compressed, as man and a distribution expect;
# gzip -n keeps the packages the same bytes from build to build.
function(glimmer_gzip source output)
  add_custom_command(OUTPUT ${output}
                     COMMAND gzip -9nc ${source} > ${output}
                     DEPENDS ${source} VERBATIM)
endfunction()
set(glimmer_compressed)
foreach(page IN LISTS glimmer_man_pages)
  get_filename_component(name ${page} NAME)
  glimmer_gzip(${page} ${CMAKE_BINARY_DIR}/dist/man/${name}.gz)
  install(FILES ${CMAKE_BINARY_DIR}/dist/man/${name}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT runtime)
  list(APPEND glimmer_compressed ${CMAKE_BINARY_DIR}/dist/man/${name}.gz)
endforeach()
# The changelog's latest entry is the release being built.
set(glimmer_debian ${PROJECT_SOURCE_DIR}/dist/debian)
file(STRINGS ${glimmer_debian}/changelog glimmer_changelog_top LIMIT_COUNT 1)
if(NOT glimmer_changelog_top MATCHES "^glimmer \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "dist/debian/changelog does not begin with version ${PROJECT_VERSION}")
endif()
glimmer_gzip(${glimmer_debian}/changelog ${CMAKE_BINARY_DIR}/dist/changelog.gz)
list(APPEND glimmer_compressed ${CMAKE_BINARY_DIR}/dist/changelog.gz)
add_custom_target(glimmer-compressed-docs ALL DEPENDS ${glimmer_compressed})
# Each package carries its licences and the changelog in its own documentation folder.
install(FILES ${glimmer_debian}/copyright ${CMAKE_BINARY_DIR}/dist/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/glimmer COMPONENT runtime)
if(TARGET glimmer-flash)
  install(FILES ${CMAKE_BINARY_DIR}/dist/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/glimmer-flash COMPONENT flash)
  install(FILES ${glimmer_debian}/glimmer-flash.copyright
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/glimmer-flash RENAME copyright
          COMPONENT flash)
endif()

if(NOT TARGET glimmer)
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
install(FILES ${CMAKE_BINARY_DIR}/dist/glimmer.xml DESTINATION ${GLIMMER_XSCREENSAVER_CONFIG_DIR}
        COMPONENT runtime)

if(TARGET glimmer-demo-saver)
  install(FILES ${GLIMMER_DEMO_SAVER_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/glimmer
          COMPONENT runtime)
  configure_file(${glimmer_dist}/glimmer-demo-settings.desktop.in
                 ${CMAKE_BINARY_DIR}/dist/glimmer-demo-settings.desktop @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/dist/glimmer-demo-settings.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT runtime)
endif()
