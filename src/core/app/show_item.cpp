#include <utility>

#include "core/app/saver_main.h"
#include "core/package/record_extraction.h"
#include "core/slideshow/logo.h"

namespace glimmer {

void TSSWindow::LoadImage(std::int32_t index, bool desktopStart) {
  if (!package_ || !composer_) return;
  RedrawBackgroundBitmap(background_, package_->trailer, [](int n) { return randomNumber(n); });
  if (desktopStart) {
    showDesktopPass(index);
    return;
  }
  if (index < 0) return;
  players_.flashReplaced();
  StopGif();
  const Size screen = services_.window.clientSize();
  const auto paintBackground = [this](Bitmap32& target) {
    PaintBackground(target, background_, package_->trailer);
  };
  const SlideScene scene{screen.width, screen.height, paintBackground, &LogoBitmap};
  ComposedItem composed = composer_->LoadImage(index, scene);
  if (!composed.composed) return;
  if (composed.kind == ItemKind::FlashMovie || composed.kind == ItemKind::Video) {
    showMovieItem(composed, index);
    return;
  }
  if (composed.gifAnimator) {
    players_.LoadGif({std::move(composed.gifAnimator), std::move(composed.gifBackground),
                      composer_->ItemRect, package_->trailer.BackColor});
  }
  presenter_.showComposed(composed, index, *composer_);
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

// No movie engine runs here yet: a Flash movie or a video shows the background with the logo,
// the way a movie that fails to start does, and the show goes on.
void TSSWindow::showMovieItem(ComposedItem& composed, std::int32_t index) {
  deleteTempFile(composed.mediaFile);
  Bitmap32 picture(background_.width, background_.height);
  PaintBackground(picture, background_, package_->trailer);
  try {
    DrawLogo(picture, LogoBitmap, package_->trailer);
  } catch (...) {
    // The logo is optional.
  }
  presenter_.showStill(std::move(picture));
  services_.events.itemShown(index, composed.kind, false);
}

}  // namespace glimmer
