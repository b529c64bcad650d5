#pragma once

#include <chrono>
#include <memory>

#include "core/platform/flash_player.h"

namespace glimmer {

class QtMoviePanel;

// The factory functions of the Qt Flash player, defined in the Flash player plugin
// (glimmer-flash.so, see qt/flash_plugin): the runtime reaches them through
// qt/flash_plugin_loader.h only.

// What the Flash engine needs settled before it starts: called once, after the application object
// exists and before any player is made.
void prepareFlashEngine();

// The Flash players of the Qt front end: movies play in the movie panel through the web engine
// and the Flash emulator beside the program; where either is missing, every movie fails to start
// and the show goes on without it. The web engine runs only from when a movie is next until no
// movie has played for `idleRelease`.
inline constexpr std::chrono::milliseconds FlashIdleRelease = std::chrono::seconds(30);
std::unique_ptr<FlashPlayerFactory> makeQtFlashPlayers(
    QtMoviePanel& panel, std::chrono::milliseconds idleRelease = FlashIdleRelease);

}  // namespace glimmer
