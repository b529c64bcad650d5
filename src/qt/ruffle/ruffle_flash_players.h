#pragma once

#include <filesystem>
#include <memory>

#include "core/platform/flash_player.h"
#include "qt/qt_movie_panel.h"
#include "qt/ruffle/ruffle_page.h"

namespace glimmer {

// Players that share one emulator page in the movie panel; the page is made on the first
// warm-up or movie, never for a package without Flash items.
class RuffleFlashPlayers final : public FlashPlayerFactory {
 public:
  RuffleFlashPlayers(QtMoviePanel& panel, std::filesystem::path runtimeFolder,
                     std::filesystem::path workFolder)
      : panel_(panel),
        runtimeFolder_(std::move(runtimeFolder)),
        workFolder_(std::move(workFolder)) {}

  void warmUp(MoviePanel& panel) override;
  std::unique_ptr<FlashPlayer> createPlayer(MoviePanel& panel) override;

 private:
  RufflePage& page();

  QtMoviePanel& panel_;
  std::filesystem::path runtimeFolder_;
  std::filesystem::path workFolder_;
  std::unique_ptr<RufflePage> page_;
};

}  // namespace glimmer
