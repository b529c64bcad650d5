#pragma once

#include <QTimer>
#include <chrono>
#include <filesystem>
#include <memory>

#include "core/platform/flash_player.h"
#include "qt/qt_movie_panel.h"
#include "qt/ruffle/ruffle_page.h"

namespace glimmer {

// Players that share one emulator page in the movie panel. The page is made when a movie is
// next, never for a show without one, and goes (and the web engine's page process with it) once
// no movie has used it for a while and none is expected.
class RuffleFlashPlayers final : public FlashPlayerFactory {
 public:
  RuffleFlashPlayers(QtMoviePanel& panel, std::filesystem::path runtimeFolder,
                     std::chrono::milliseconds idleRelease);

  void warmUp(MoviePanel& panel) override;
  std::unique_ptr<FlashPlayer> createPlayer(MoviePanel& panel) override;

 private:
  std::shared_ptr<RufflePage> page();
  void releaseIfIdle();

  QtMoviePanel& panel_;
  std::filesystem::path runtimeFolder_;
  std::chrono::milliseconds idleRelease_;
  // Players look at it while it lives; a stopped player does not keep it.
  std::shared_ptr<RufflePage> page_;
  bool movieExpected_ = false;  // warmed up for a movie that has not come yet
  std::chrono::steady_clock::time_point lastUse_;
  QTimer releaseCheck_;
};

}  // namespace glimmer
