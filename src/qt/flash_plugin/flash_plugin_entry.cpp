// The entry points of the Flash player plugin: the Qt player's factory functions, unmangled.
#include "qt/flash_plugin/flash_plugin_abi.h"
#include "qt/qt_flash_players.h"

#define GLIMMER_PLUGIN_ENTRY extern "C" __attribute__((visibility("default")))

GLIMMER_PLUGIN_ENTRY void glimmer_flash_prepare_engine() {
  glimmer::prepareFlashEngine();
}

GLIMMER_PLUGIN_ENTRY glimmer::FlashPlayerFactory* glimmer_flash_make_players(
    glimmer::QtMoviePanel& panel, std::chrono::milliseconds idleRelease) {
  return glimmer::makeQtFlashPlayers(panel, idleRelease).release();
}
