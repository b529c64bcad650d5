#pragma once

#include <functional>

#include "core/platform/flash_player.h"
#include "qt/ruffle/ruffle_page.h"

namespace glimmer {

// One movie in the shared emulator page. A movie counts as playing while it loads; one the
// emulator turns out not to show reports its failure once, through the failure handler.
class RuffleFlashPlayer final : public FlashPlayer {
 public:
  explicit RuffleFlashPlayer(RufflePage& page) : page_(page) {}
  ~RuffleFlashPlayer() override;

  void loadMovie(const std::filesystem::path& file) override;
  void play() override;
  void stop() override;
  bool isPlaying() const override;
  std::optional<FlashMovieInfo> movieInfo() const override;
  void onFailure(std::function<void()> failed) override { failed_ = std::move(failed); }

 private:
  bool ownsPage() const { return serial_ != 0 && page_.state().serial == serial_; }
  void stateChanged();

  RufflePage& page_;
  int serial_ = 0;
  bool stopped_ = false;
  bool failureReported_ = false;
  std::function<void()> failed_;
};

}  // namespace glimmer
