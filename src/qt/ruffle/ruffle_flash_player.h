#pragma once

#include <functional>
#include <memory>

#include "core/platform/flash_player.h"
#include "qt/ruffle/ruffle_page.h"

namespace glimmer {

// One movie in the shared emulator page. A movie counts as playing while it loads; one the
// emulator turns out not to show reports its failure once, through the failure handler. A
// stopped player does not keep the page: once it is gone, the player neither plays nor reports.
class RuffleFlashPlayer final : public FlashPlayer {
 public:
  explicit RuffleFlashPlayer(std::weak_ptr<RufflePage> page) : page_(std::move(page)) {}
  ~RuffleFlashPlayer() override;

  void loadMovie(const std::filesystem::path& file) override;
  void play() override;
  void stop() override;
  bool isPlaying() const override;
  std::optional<FlashMovieInfo> movieInfo() const override;
  void onFailure(std::function<void()> failed) override { failed_ = std::move(failed); }

 private:
  RufflePage* ownPage() const;  // the page while it shows this player's movie
  void stateChanged();

  std::weak_ptr<RufflePage> page_;
  int serial_ = 0;
  bool stopped_ = false;
  bool failureReported_ = false;
  std::function<void()> failed_;
};

}  // namespace glimmer
