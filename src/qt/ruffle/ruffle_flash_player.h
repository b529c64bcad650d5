#pragma once

#include <functional>
#include <memory>

#include "core/platform/flash_player.h"
#include "qt/ruffle/ruffle_page.h"

namespace glimmer {

// One movie in the shared emulator page, which stays while the player does. A movie counts as
// playing while it loads; one the emulator turns out not to show reports its failure once, through
// the failure handler.
class RuffleFlashPlayer final : public FlashPlayer {
 public:
  explicit RuffleFlashPlayer(std::shared_ptr<RufflePage> page) : page_(std::move(page)) {}
  ~RuffleFlashPlayer() override;

  void loadMovie(const std::filesystem::path& file) override;
  void play() override;
  void stop() override;
  bool isPlaying() const override;
  std::optional<FlashMovieInfo> movieInfo() const override;
  void onFailure(std::function<void()> failed) override { failed_ = std::move(failed); }

 private:
  bool ownsPage() const { return serial_ != 0 && page_->state().serial == serial_; }
  void stateChanged();

  std::shared_ptr<RufflePage> page_;  // kept while the player lives
  int serial_ = 0;
  bool stopped_ = false;
  bool failureReported_ = false;
  std::function<void()> failed_;
};

}  // namespace glimmer
