#include "qt/ruffle/ruffle_flash_player.h"

namespace glimmer {

RuffleFlashPlayer::~RuffleFlashPlayer() {
  if (ownsPage()) page_->onStateChanged({});
}

void RuffleFlashPlayer::loadMovie(const std::filesystem::path& file) {
  serial_ = page_->load(file);
  stopped_ = false;
  page_->onStateChanged([this] { stateChanged(); });
}

void RuffleFlashPlayer::play() {
  if (!ownsPage()) throw FlashError("no movie is loaded");
  stopped_ = false;
  page_->play();
}

void RuffleFlashPlayer::stop() {
  stopped_ = true;
  if (ownsPage()) page_->stop();
}

bool RuffleFlashPlayer::isPlaying() const {
  if (stopped_ || !ownsPage()) return false;
  const RuffleMovieState& state = page_->state();
  if (state.failed) return false;
  return !state.loaded || state.playing;
}

std::optional<FlashMovieInfo> RuffleFlashPlayer::movieInfo() const {
  return ownsPage() ? page_->state().info : std::nullopt;
}

void RuffleFlashPlayer::stateChanged() {
  if (!ownsPage() || stopped_ || failureReported_ || !page_->state().failed) return;
  failureReported_ = true;
  page_->stop();
  if (failed_) failed_();
}

}  // namespace glimmer
