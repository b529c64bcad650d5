#pragma once

#include <chrono>
#include <memory>

#include "core/platform/flash_player.h"
#include "qt/qt_flash_players.h"

namespace glimmer {

class QtMoviePanel;

// The Flash player is a plugin (the glimmer-flash package) that the runtime loads when a movie is
// first due, so that the runtime runs without the web engine's libraries and a show starts without
// them. It is the file GLIMMER_FLASH_PLUGIN names, or glimmer-flash.so beside the program (as in
// a build tree), in the user's ~/.local/lib/glimmer or in the installed library folder. Where it
// is missing or cannot load, every movie fails to start, as on a system without a Flash player,
// and the first movie says why on standard error.

// The plugin's players in `panel`, loaded at the first movie or warm-up (never for a show without
// movies), or players that fail every movie with the reason; the web engine's page goes
// `idleRelease` after the last movie. Needs the application object.
class QtFlashPlayers final : public FlashPlayerFactory {
 public:
  explicit QtFlashPlayers(QtMoviePanel& panel,
                          std::chrono::milliseconds idleRelease = FlashIdleRelease);
  ~QtFlashPlayers() override;

  void warmUp(MoviePanel& panel) override;
  std::unique_ptr<FlashPlayer> createPlayer(MoviePanel& panel) override;

  // While held, a warm-up waits, and the plugin, its engine and the graphics context do not load
  // for it: a front end holds them until its first picture is on screen (the item after the first
  // may be a movie). A movie itself never waits. Not held at first.
  void holdWarmUps();
  void releaseWarmUps();

 private:
  FlashPlayerFactory& players();

  QtMoviePanel& panel_;
  std::chrono::milliseconds idleRelease_;
  std::unique_ptr<FlashPlayerFactory> players_;
  bool held_ = false;
  MoviePanel* waitingWarmUp_ = nullptr;
};

std::unique_ptr<FlashPlayerFactory> loadQtFlashPlayers(
    QtMoviePanel& panel, std::chrono::milliseconds idleRelease = FlashIdleRelease);

}  // namespace glimmer
