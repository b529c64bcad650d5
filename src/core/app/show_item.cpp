#include <utility>

#include "core/app/saver_main.h"
#include "core/package/record_extraction.h"
#include "core/slideshow/item_placement.h"
#include "core/slideshow/logo.h"

namespace glimmer {

void TSSWindow::LoadImage(std::int32_t index, bool desktopStart) {
  itemDeferred_ = false;
  if (!package_ || !composer_) return;
  RedrawBackgroundBitmap(background_, package_->trailer, [](int n) { return randomNumber(n); });
  if (desktopStart) {
    showDesktopPass(index);
    return;
  }
  if (index < 0) return;
  players_.flashReplaced();
  StopGif();
  ComposedItem composed = composeForScreen(index);
  if (composed.deferred) {
    itemDeferred_ = true;
    return;
  }
  if (!composed.composed) {
    if (!composed.failure.empty()) services_.events.itemSkipped(index, composed.failure);
    return;
  }
  if (composed.kind == ItemKind::FlashMovie || composed.kind == ItemKind::Video) {
    showMovieItem(composed, index);
    return;
  }
  loadGifOf(composed);
  presenter_.showComposed(composed, index, *composer_);
}

// The item composed for the window's size now, over the background with the logo; `now`: never
// deferred.
ComposedItem TSSWindow::composeForScreen(std::int32_t index, bool now) {
  const Size screen = services_.window.clientSize();
  const auto paintBackground = [this](Bitmap32& target) {
    PaintBackground(target, background_, package_->trailer);
  };
  const SlideScene scene{screen.width, screen.height, paintBackground, &LogoBitmap};
  return now ? composer_->LoadImageNow(index, scene) : composer_->LoadImage(index, scene);
}

void TSSWindow::loadGifOf(ComposedItem& composed) {
  if (!composed.gifAnimator) return;
  players_.LoadGif({std::move(composed.gifAnimator), std::move(composed.gifBackground),
                    composer_->ItemRect, package_->trailer.BackColor});
}

// The start-up pass of a desktop start: the screen shows a copy of the desktop at once and the
// first item follows with a transition over it.
void TSSWindow::showDesktopPass(std::int32_t index) {
  const Size screen = services_.window.clientSize();
  Bitmap32 working(screen.width, screen.height);
  services_.desktop.CaptureDesktop(working);
  presenter_.showDesktop(std::move(working), index >= 0);
  if (index >= 0) composer_->PaintNextDirectly = false;
}

// A movie shows over the background with the logo; when it cannot start, that picture stays and
// the show goes on.
void TSSWindow::showMovieItem(ComposedItem& composed, std::int32_t index) {
  Bitmap32 picture(background_.width, background_.height);
  PaintBackground(picture, background_, package_->trailer);
  try {
    DrawLogo(picture, LogoBitmap, package_->trailer);
  } catch (...) {
    // The logo is optional.
  }
  presenter_.showStill(std::move(picture));
  services_.events.itemShown(index, composed.kind, false);
  if (composed.kind == ItemKind::Video && startVideo(composed, index)) return;
  // The movie file stays while the movie plays and after it ends.
  if (composed.kind == ItemKind::FlashMovie && startFlash(composed, index)) return;
  deleteTempFile(composed.mediaFile);
}

bool TSSWindow::startFlash(const ComposedItem& composed, std::int32_t index) {
  const TPackageTrailer& trailer = package_->trailer;
  const Size screen = services_.window.clientSize();
  const TItemRecord& item = package_->items[static_cast<std::size_t>(index)];
  const FlashStage stage{screen.width, screen.height, EffectiveStretch(item, trailer.Stretch),
                         trailer.ExitMouseMove, [](int n) { return randomNumber(n); }};
  try {
    players_.startFlash(item, composed.mediaFile, stage);
  } catch (const FlashError& error) {
    flashFailures_.report(index, error.what());
    return false;
  }
  composer_->CurrentImageIndex = -1;
  composer_->CurrentItemIndex = index;
  package_->trailer.DesktopStart = false;
  return true;
}

bool TSSWindow::isFlashItem(std::int32_t index) const {
  const auto& items = package_->items;
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return false;
  return itemKindFromExtension(items[static_cast<std::size_t>(index)].Extension) ==
         ItemKind::FlashMovie;
}

// A watched movie stopped: the next slideshow tick closes it and shows the next item. A movie the
// player could not show after all is reported, and when it is also the next item it waits
// before it is tried again.
void TSSWindow::flashStopped(FlashEnd end) {
  if (end == FlashEnd::Failed && composer_ && sequencer_) {
    const std::int32_t failed = composer_->CurrentItemIndex;
    flashFailures_.report(failed, "the Flash player cannot show the movie");
    clock_.tickAfter(flashFailures_.retryDelayMs(failed, sequencer_->ItemCounter));
  } else {
    flashFailures_.played();
    clock_.tickSoon();
  }
  presenter_.repaint();
}

bool TSSWindow::startVideo(const ComposedItem& composed, std::int32_t index) {
  const TPackageTrailer& trailer = package_->trailer;
  const Size screen = services_.window.clientSize();
  const TItemRecord& item = package_->items[static_cast<std::size_t>(index)];
  try {
    players_.startVideo({composed.mediaFile, EffectiveStretch(item, trailer.Stretch), itemCount(),
                         trailer.MuteVideo, screen.width, screen.height, index});
  } catch (const MediaError& error) {
    services_.events.itemSkipped(index, error.what());
    return false;
  }
  clock_.stop();
  composer_->CurrentImageIndex = -1;
  composer_->CurrentItemIndex = index;
  package_->trailer.DesktopStart = false;
  return true;
}

}  // namespace glimmer
