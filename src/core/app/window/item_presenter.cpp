#include "core/app/window/item_presenter.h"

#include <exception>
#include <utility>

#include "core/app/window/monitor_roles.h"
#include "core/graphics/bitmap_draw.h"
#include "core/text/draw_text_block.h"
#include "core/transitions/effect_registry.h"
#include "core/transitions/random_effect.h"
#include "core/transitions/start_transition.h"
#include "core/transitions/step_count.h"
#include "core/transitions/trans_thread.h"

namespace glimmer {
namespace {

constexpr int SlideshowFrameDelay = 9;
// Gives the transition worker time to notice TransSkip before the next item starts.
constexpr std::uint32_t SkipWaitMs = 50;

Rect wholeOf(const Bitmap32& bitmap) {
  return {0, 0, bitmap.width(), bitmap.height()};
}

}  // namespace

ItemPresenter::ItemPresenter(const SaverServices& services, ItemPlayers& players,
                             std::function<void()> transitionEnded)
    : services_(services), players_(players), transitionEnded_(std::move(transitionEnded)) {}

std::vector<Rect> ItemPresenter::monitors() const {
  std::vector<Rect> geometries;
  for (int index = 0; index < services_.window.monitorCount(); ++index)
    geometries.push_back(services_.window.monitorGeometry(index));
  return geometries;
}

void ItemPresenter::attachImage(Size screen, WindowSurface& surface) {
  Image32_.size = screen;
  Image32_.surface = &surface;
}

void ItemPresenter::openMirrorWindow(bool allowed) {
  mirrorAllowed_ = allowed;
  monitorWindowsOpen_ = true;
  const std::vector<Rect> geometries = monitors();
  const std::vector<MonitorRole> roles = MonitorRoles(geometries, allowed);
  for (std::size_t index = 0; index < roles.size(); ++index) {
    if (roles[index] == MonitorRole::Mirror) openMirrorOn(geometries[index]);
    if (roles[index] == MonitorRole::Cover) services_.window.openCoverWindow(geometries[index]);
  }
}

void ItemPresenter::openMirrorOn(const Rect& geometry) {
  mirrorImage_.surface = services_.window.openMirrorWindow(geometry);
  SecondMonitorOn_ = mirrorImage_.surface != nullptr;
  if (!SecondMonitorOn_) return;
  mirrorImage_.size = {geometry.width(), geometry.height()};
}

void ItemPresenter::closeMonitorWindows() {
  if (SecondMonitorOn_) services_.window.closeMirrorWindow();
  services_.window.closeCoverWindows();
  SecondMonitorOn_ = false;
  MonitorToggle_ = true;
  mirrorImage_ = {};
}

void ItemPresenter::monitorsChanged() {
  if (!monitorWindowsOpen_) return;
  // A running transition paints into the mirror's surface: the windows change once it has ended.
  if (transitionRunning()) {
    monitorsPending_ = true;
    return;
  }
  monitorsPending_ = false;
  closeMonitorWindows();
  openMirrorWindow(mirrorAllowed_);
  // A mirror that opens during the run shows the main window's picture until the next item.
  if (!SecondMonitorOn_) return;
  mirrorImage_.bitmap = Image32_.bitmap;
  mirrorImage_.Repaint();
}

void ItemPresenter::transitionFinished() {
  if (monitorsPending_) monitorsChanged();
  if (transitionEnded_) transitionEnded_();
}

void ItemPresenter::showDesktop(Bitmap32 desktop, bool paint) {
  if (paint) paintDirectly(desktop);
  Image32_.bitmap = std::move(desktop);
}

void ItemPresenter::showStill(Bitmap32 picture) {
  ImageControl& target = chooseMonitor();
  paintDirectly(picture);
  target.bitmap = std::move(picture);
}

void ItemPresenter::showComposed(ComposedItem& composed, std::int32_t index,
                                 ItemComposer& composer) {
  ImageControl& target = chooseMonitor();
  std::swap(target.bitmap, composed.picture);
  Bitmap32 previous = std::move(composed.picture);
  if (composed.enterSoundIndex >= 0) players_.LoadEnterSound(composed.enterSoundIndex);
  services_.events.itemShown(index, composed.kind, composed.transitionWanted);
  if (!composed.transitionWanted) {
    paintDirectly(target.bitmap);
    composer.RecyclePicture(std::move(previous));
    players_.AnimateGif();
    return;
  }
  startItemTransition(composed, target);
  composer.RecyclePicture(std::move(previous));
}

void ItemPresenter::showRelaidOut(ComposedItem& composed, ItemComposer& composer) {
  std::swap(Image32_.bitmap, composed.picture);
  Image32_.surface->copyRect(wholeOf(Image32_.bitmap), Image32_.bitmap, wholeOf(Image32_.bitmap));
  composer.RecyclePicture(std::move(composed.picture));
  players_.AnimateGif();
}

ImageControl& ItemPresenter::chooseMonitor() {
  MonitorToggle_ = SecondMonitorOn_ ? !MonitorToggle_ : true;
  return MonitorToggle_ ? Image32_ : mirrorImage_;
}

void ItemPresenter::paintDirectly(const Bitmap32& picture) {
  Image32_.surface->copyRect(wholeOf(picture), picture, wholeOf(picture));
  if (!SecondMonitorOn_) return;
  mirrorImage_.surface->copyRect(wholeOf(picture), picture, wholeOf(picture));
  if (&picture != &mirrorImage_.bitmap) mirrorImage_.bitmap = picture;
}

void ItemPresenter::startItemTransition(const ComposedItem& composed, ImageControl& target) {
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
    thread->OnTerminate = [this] { transitionFinished(); };
  else
    players_.AnimateGif();
}

void ItemPresenter::showGifFrame(const Bitmap32& slide) {
  ImageControl& target = MonitorToggle_ ? Image32_ : mirrorImage_;
  Bitmap32& display = target.drawable();
  if (display.width() == slide.width() && display.height() == slide.height()) {
    surfaceCopy(display, wholeOf(display), slide, wholeOf(slide));
  } else {
    display = slide;
  }
  target.Repaint();
}

void ItemPresenter::showPreviewPicture(const Bitmap32& picture) {
  Bitmap32& bitmap = Image32_.drawable();
  surfaceCopy(bitmap, wholeOf(bitmap), picture, wholeOf(picture));
  Image32_.Repaint();
}

void ItemPresenter::drawNote(std::string_view text, int line) {
  TextBlockStyle style;
  style.marginX = 100;
  style.marginY = 200 + line * 20;
  try {
    DrawTextBlock(Image32_.drawable(), text, style);
  } catch (const std::exception&) {
    // No font: the note is left out, the key still works.
  }
  Image32_.Repaint();
}

void ItemPresenter::repaint() {
  Image32_.Repaint();
  if (SecondMonitorOn_) mirrorImage_.Repaint();
}

void ItemPresenter::releaseImages() {
  Image32_.bitmap = {};
  Image32_.size = {};
  closeMonitorWindows();
  monitorWindowsOpen_ = false;
}

void ItemPresenter::stopTransitionForClose() {
  if (!transitions_.TransRunning.load()) return;
  transitions_.TransAbort.store(true);
  transitions_.TransNoFinalCopy.store(true);
}

void ItemPresenter::skipRunningTransition() {
  if (!transitions_.TransRunning.load()) return;
  transitions_.TransSkip.store(true);
  services_.clock.sleep(SkipWaitMs);
}

void ItemPresenter::waitForTransitionsToEnd() {
  if (transitions_.LiveThreads.load() == 0) return;
  transitions_.TransAbort.store(true);
  transitions_.TransNoFinalCopy.store(true);
  while (transitions_.LiveThreads.load() > 0) services_.ui.processMessages();
}

}  // namespace glimmer
