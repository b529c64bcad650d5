#include "qt/qt_flash_players.h"

namespace glimmer {

// Built without the web engine: there is nothing to prepare and no movie can play.
void prepareFlashEngine() {}

std::unique_ptr<FlashPlayerFactory> makeQtFlashPlayers(QtMoviePanel&, std::chrono::milliseconds) {
  return std::make_unique<UnavailableFlashPlayers>();
}

}  // namespace glimmer
