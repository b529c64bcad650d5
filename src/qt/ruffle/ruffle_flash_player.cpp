#include "qt/ruffle/ruffle_flash_player.h"

namespace glimmer {

RuffleFlashPlayer::~RuffleFlashPlayer() {
  if (RufflePage* page = ownPage()) page->onStateChanged({});
}

void RuffleFlashPlayer::loadMovie(const std::filesystem::path& file) {
  const auto page = page_.lock();
  if (!page) throw FlashError("the emulator's page is gone");
  serial_ = page->load(file);
  stopped_ = false;
  page->onStateChanged([this] { stateChanged(); });
}

void RuffleFlashPlayer::play() {
  RufflePage* page = ownPage();
  if (!page) throw FlashError("no movie is loaded");
  stopped_ = false;
  page->play();
}

void RuffleFlashPlayer::stop() {
  stopped_ = true;
  if (RufflePage* page = ownPage()) page->stop();
}

bool RuffleFlashPlayer::isPlaying() const {
  const RufflePage* page = ownPage();
  if (stopped_ || !page) return false;
  const RuffleMovieState& state = page->state();
  if (state.failed) return false;
  return !state.loaded || state.playing;
}

std::optional<FlashMovieInfo> RuffleFlashPlayer::movieInfo() const {
  const RufflePage* page = ownPage();
  return page ? page->state().info : std::nullopt;
}

// The page is the factory's; a player only looks at it, on the UI thread, so that the page
// cannot go between this check and its use.
RufflePage* RuffleFlashPlayer::ownPage() const {
  const auto page = page_.lock();
  return page && serial_ != 0 && page->state().serial == serial_ ? page.get() : nullptr;
}

void RuffleFlashPlayer::stateChanged() {
  RufflePage* page = ownPage();
  if (!page || stopped_ || failureReported_ || !page->state().failed) return;
  failureReported_ = true;
  page->stop();
  if (failed_) failed_();
}

}  // namespace glimmer
