#include <utility>

#include "core/app/saver_main.h"
#include "core/graphics/bitmap_draw.h"
#include "core/package/record_extraction.h"
#include "core/slideshow/logo.h"
#include "core/transitions/effect_registry.h"
#include "core/transitions/random_effect.h"
#include "core/transitions/start_transition.h"
#include "core/transitions/step_count.h"

namespace glimmer {
namespace {

constexpr int SlideshowFrameDelay = 9;

Rect wholeOf(const Bitmap32& bitmap) {
  return {0, 0, bitmap.width(), bitmap.height()};
}

}  // namespace

void TSSWindow::LoadImage(std::int32_t index, bool desktopStart) {
  if (!package_ || !composer_) return;
  RedrawBackgroundBitmap(background_, package_->trailer, [](int n) { return randomNumber(n); });
  if (desktopStart) {
    showDesktopPass(index);
    return;
  }
  if (index < 0) return;
  FlashShowing = false;
  StopGif();
  const Size screen = services_.window.clientSize();
  const SlideScene scene{screen.width, screen.height, &background_.BackgroundBitmap, &LogoBitmap};
  ComposedItem composed = composer_->LoadImage(index, scene);
  if (!composed.composed) return;
  if (composed.kind == ItemKind::FlashMovie || composed.kind == ItemKind::Video) {
    showMovieItem(composed, index);
    return;
  }
  showComposed(composed, index);
}

// The start-up pass of a desktop start: the screen shows a copy of the desktop at once and the
// first item follows with a transition over it.
void TSSWindow::showDesktopPass(std::int32_t index) {
  Bitmap32 working = background_.BackgroundBitmap;
  const Size screen = services_.window.clientSize();
  working.resize(screen.width, screen.height);
  services_.desktop.CaptureDesktop(working);
  if (index >= 0) paintDirectly(working);
  Image32_.bitmap = std::move(working);
  if (index < 0) return;
  composer_->PaintNextDirectly = false;
}

// No movie engine runs here yet: a Flash movie or a video shows the background with the logo,
// the way a movie that fails to start does, and the show goes on.
void TSSWindow::showMovieItem(ComposedItem& composed, std::int32_t index) {
  deleteTempFile(composed.mediaFile);
  Bitmap32 picture = background_.BackgroundBitmap;
  try {
    DrawLogo(picture, LogoBitmap, package_->trailer);
  } catch (...) {
    // The logo is optional.
  }
  ImageControl& target = chooseMonitor();
  paintDirectly(picture);
  target.bitmap = std::move(picture);
  services_.events.itemShown(index, composed.kind, false);
}

// The control keeps the composed picture itself; the picture it held before goes back to the
// composer as memory for the next item.
void TSSWindow::showComposed(ComposedItem& composed, std::int32_t index) {
  ImageControl& target = chooseMonitor();
  std::swap(target.bitmap, composed.picture);
  Bitmap32 previous = std::move(composed.picture);
  if (composed.enterSoundIndex >= 0) LoadEnterSound(composed.enterSoundIndex);
  services_.events.itemShown(index, composed.kind, composed.transitionWanted);
  if (!composed.transitionWanted) {
    paintDirectly(target.bitmap);
    composer_->RecyclePicture(std::move(previous));
    AnimateGif();
    return;
  }
  startItemTransition(composed, target);
  composer_->RecyclePicture(std::move(previous));
}

ImageControl& TSSWindow::chooseMonitor() {
  MonitorToggle = SecondMonitorOn ? !MonitorToggle : true;
  return MonitorToggle ? Image32_ : mirrorImage_;
}

void TSSWindow::paintDirectly(const Bitmap32& picture) {
  Image32_.surface->copyRect(wholeOf(picture), picture, wholeOf(picture));
  if (!SecondMonitorOn) return;
  mirrorImage_.surface->copyRect(wholeOf(picture), picture, wholeOf(picture));
  if (&picture != &mirrorImage_.bitmap) mirrorImage_.bitmap = picture;
}

void TSSWindow::startItemTransition(const ComposedItem& composed, ImageControl& target) {
  const TransitionServices transitionServices{services_.ui, services_.clock, transitions_,
                                              RunEffect};
  // The transition's rule: bytes of the set are effect numbers taken as they are, so in an item's
  // own set 0 means no transition and a byte above 120 a random effect. The global set reaches
  // here only after the settings reader has refused such bytes (saver_settings.cpp).
  const int effect = RandomEffect(composed.effectSet);
  const int steps = StepCountForSpeed(services_.window.clientSize().width, composed.effectSpeed);
  services_.events.transitionStarted(effect, steps);
  TTransThread* thread = StartTransition(transitionServices, *target.surface, target.bitmap, effect,
                                         SlideshowFrameDelay, steps, false);
  if (thread != nullptr)
    thread->OnTerminate = [this] { RestartTimer(); };
  else
    AnimateGif();
}

}  // namespace glimmer
