#include "core/app/window/flash_item.h"

#include <utility>

#include "core/app/swf_frame_size.h"
#include "core/slideshow/panel_placement.h"

namespace glimmer {
namespace {

int clampedPixels(std::uint32_t value) {
  return value > 1'000'000'000u ? 1'000'000'000 : static_cast<int>(value);
}

}  // namespace

FlashItem::FlashItem(TimerFactory& timers, FlashPlayerFactory& players, MoviePanel& panel,
                     std::function<void(FlashEnd)> movieStopped)
    : FlashTimer_(std::make_unique<SaverTimer>(timers.createTimer([this] { FlashTimerTimer(); }))),
      players_(players),
      panel_(panel),
      movieStopped_(std::move(movieStopped)) {
  FlashTimer_->setInterval(PollIntervalMs);
}

void FlashItem::start(const TItemRecord& item, const std::filesystem::path& movie,
                      const FlashStage& stage) {
  // A file that is not a movie, or whose size cannot be read, never reaches the player: a player
  // that is slow to start is not started for it, and nothing needs stopping afterwards.
  const SwfHeaderCheck header = CheckSwfHeader(movie);
  if (!header.size) throw FlashError(header.problem);
  if (player_) player_->stop();
  player_.reset();
  player_ = players_.createPlayer(panel_);
  try {
    player_->loadMovie(movie);
    if (stage.exitMouseMove) panel_.setEnabled(false);
    const Rect natural{0, 0, clampedPixels(header.size->width), clampedPixels(header.size->height)};
    const PanelBounds bounds = PlaceMoviePanel(natural, stage.sizeCode, stage.screenWidth,
                                               stage.screenHeight, stage.random);
    panel_.setBounds(bounds.left, bounds.top, bounds.width, bounds.height);
    panel_.show();
    FlashShowing_ = true;
    if (item.ItemSeconds != MovieEndNotWatched) FlashTimer_->setEnabled(true);
    untilMovieEnds_ = item.ItemSeconds < 0 && item.ItemSeconds != MovieEndNotWatched;
    playedMs_ = 0;
    // The package's record keeps its own time, so the next showing of the item reads it again.
    runSeconds_ = item.ItemSeconds < 0 ? std::optional(UntilMovieEndsSeconds) : std::nullopt;
    player_->onFailure([this] { movieFailed(); });
    player_->play();
  } catch (...) {
    CloseAndStopFlash();
    player_.reset();
    throw;
  }
}

void FlashItem::FlashTimerTimer() {
  if (!FlashShowing_ || !player_) return;
  if (player_->isPlaying() && !movieLengthReached()) return;
  movieStopped_(FlashEnd::Stopped);
}

bool FlashItem::movieLengthReached() {
  if (!untilMovieEnds_) return false;
  const auto info = player_->movieInfo();
  if (!info || info->frameCount <= 0 || info->frameRate <= 0) return false;
  playedMs_ += PollIntervalMs;
  return static_cast<double>(playedMs_) >= info->frameCount * 1000.0 / info->frameRate;
}

void FlashItem::movieFailed() {
  if (!FlashShowing_) return;
  CloseAndStopFlash();
  movieStopped_(FlashEnd::Failed);
}

void FlashItem::CloseAndStopFlash() {
  if (player_) player_->stop();
  panel_.hide();
  FlashShowing_ = false;
  runSeconds_.reset();
  FlashTimer_->setEnabled(false);
}

}  // namespace glimmer
