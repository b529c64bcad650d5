#include "export/movie_overlay.h"

#include <algorithm>

#include "core/graphics/surface.h"
#include "core/slideshow/video_picture_rect.h"

namespace glimmer {

bool MovieOverlay::screenChanged(const Bitmap32& screen) {
  if (!showing()) return false;
  under_ = screen;
  underChanged_ = true;
  needsDrawing_ = true;
  return true;
}

void MovieOverlay::panelChanged(const PanelBounds& bounds, bool visible) {
  const bool before = showing();
  bounds_ = bounds;
  visible_ = visible;
  showingChanged(before);
}

void MovieOverlay::playStarted(std::uint64_t timeMs, const TappedPlay& play, const Rect& picture) {
  if (!play.inPanel) return;
  const bool before = showing();
  // Decoded anew for every play: the next video item may have the same temporary file name.
  pictures_.reset();
  play_ = Play{play.player, play.file, picture, timeMs, play.fromMs, std::nullopt};
  showingChanged(before);
}

// The screen under the panel is what the writer shows when the movie comes, and what it shows
// again when the movie goes.
void MovieOverlay::showingChanged(bool before) {
  if (showing() && !before) {
    writer_.copyScreen(under_);
    underChanged_ = true;
  }
  if (before && !showing()) writer_.setScreen(under_);
  needsDrawing_ = true;
}

void MovieOverlay::playStopped(std::uint64_t timeMs, int player) {
  // The last picture stays in the panel until it hides.
  if (play_ && play_->player == player && !play_->stoppedMs) play_->stoppedMs = timeMs;
}

Rect MovieOverlay::pictureRect() const {
  const Rect inPanel = VideoPictureRect(play_->picture.width(), play_->picture.height(),
                                        bounds_.width, bounds_.height);
  return {bounds_.left + inPanel.left, bounds_.top + inPanel.top, bounds_.left + inPanel.right,
          bounds_.top + inPanel.bottom};
}

void MovieOverlay::frameAt(std::uint64_t timeMs) {
  if (!showing()) return;
  const Rect shown = pictureRect();
  if (!pictures_ || pictures_->width() != shown.width() || pictures_->height() != shown.height()) {
    pictures_.reset();
    if (!shown.isEmpty())
      pictures_ = std::make_unique<MoviePictures>(play_->file, shown.width(), shown.height());
    needsDrawing_ = true;
  }
  const std::uint64_t until = std::min(timeMs, play_->stoppedMs.value_or(timeMs));
  const std::uint64_t position = play_->fromMs + (until - std::min(until, play_->startMs));
  if (pictures_ && pictures_->advanceTo(position)) needsDrawing_ = true;
  if (!needsDrawing_) return;
  compose();
  writer_.setScreen(composed_);
  needsDrawing_ = false;
}

void MovieOverlay::compose() {
  // Only the panel changes from one picture to the next: the screen under it is copied when it
  // has changed.
  if (underChanged_ || composed_.width() != under_.width() ||
      composed_.height() != under_.height()) {
    composed_ = under_;
    underChanged_ = false;
  }
  const Rect panel{bounds_.left, bounds_.top, bounds_.left + bounds_.width,
                   bounds_.top + bounds_.height};
  Surface surface(composed_);
  constexpr Pixel32 Black = 0xFF000000u;
  const Rect shown = pictureRect();
  if (!pictures_ || !pictures_->hasPicture()) {
    surface.fillRect(panel, Black);
    return;
  }
  // Black around the picture, the picture itself drawn over what was there.
  surface.fillRect({panel.left, panel.top, panel.right, shown.top}, Black);
  surface.fillRect({panel.left, shown.bottom, panel.right, panel.bottom}, Black);
  surface.fillRect({panel.left, shown.top, shown.left, shown.bottom}, Black);
  surface.fillRect({shown.right, shown.top, panel.right, shown.bottom}, Black);
  pictures_->drawInto(composed_, shown.left, shown.top);
}

}  // namespace glimmer
