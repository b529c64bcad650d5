#include "core/app/saver_main.h"

#include <utility>

#include "core/app/package_loading.h"
#include "core/transitions/trans_thread.h"
#include "core/transitions/transition_random.h"

namespace glimmer {

void ImageControl::Repaint() {
  if (surface == nullptr || bitmap.width() <= 0 || bitmap.height() <= 0) return;
  const Rect whole{0, 0, bitmap.width(), bitmap.height()};
  surface->copyRect(whole, bitmap, whole);
}

TSSWindow::TSSWindow(SaverServices services, RunMode mode, std::filesystem::path saverFile)
    : services_(services),
      mode_(std::move(mode)),
      saverFile_(std::move(saverFile)),
      applicationTitle_(DefaultApplicationTitle) {
  Timer_ = std::make_unique<SaverTimer>(services_.timers.createTimer([this] { TimerTimer(); }));
  Timer_->setInterval(5000);
  Timer_->onArmed = [this](std::uint32_t interval) { services_.events.timerArmed(interval); };
  PresPanelHideTimer_ = std::make_unique<SaverTimer>(
      services_.timers.createTimer([this] { PresPanelHideTimerTimer(); }));
}

TSSWindow::~TSSWindow() {
  // A transition still drawing would paint into a window that is gone and call back into this
  // object: stop it and let its clean-up run first, without starting anything new.
  closed_ = true;
  if (transitions_.LiveThreads.load() > 0) {
    transitions_.TransAbort.store(true);
    transitions_.TransNoFinalCopy.store(true);
    while (transitions_.LiveThreads.load() > 0) services_.ui.processMessages();
  }
}

void TSSWindow::stopTransitionForClose() {
  if (!transitions_.TransRunning.load()) return;
  transitions_.TransAbort.store(true);
  transitions_.TransNoFinalCopy.store(true);
}

bool TSSWindow::FormCreate() {
  switch (mode_.role) {
    case RunRole::Presentation:
      SaverActive = true;
      PresentationMode = true;
      host_->SaverRunning(true);
      services_.window.showCursor(false);
      placePresPanel();
      SetCursorVisible(false);
      break;
    case RunRole::FullScreen:
      SaverActive = true;
      host_->SaverRunning(true);
      services_.window.showCursor(false);
      break;
    case RunRole::Preview:
      SaverActive = true;
      PreviewMode = true;
      break;
    case RunRole::Configuration:
      if (mode_.hostLetter == 'C') host_->DisableDisplayProperties();
      if (!ReadData(true)) return false;
      break;
    case RunRole::PasswordChange:
      host_->ChangePassword(mode_.targetWindow.value_or(0));
      return false;
  }
  host_->RegisterHotKeys();

  const Size screen = services_.window.clientSize();
  Image32_.bitmap.resize(screen.width, screen.height);
  Image32_.surface = &services_.window.imageSurface();

  if (!SaverActive) return true;
  if (PreviewMode) {
    services_.window.setWindowColor(0);
    LoadPreviewImage();
    return true;
  }
  return startSlideshow();
}

bool TSSWindow::startSlideshow() {
  Randomize();
  if (!ReadData(false)) return false;
  if (PresentationMode && !package_->trailer.AllowPresentation) return false;
  filterInstalled_ = true;
  openMirrorWindow();
  showFirstItem();
  armStartTimer();
  // Only the first item of a run starts from the desktop; the stored setting is untouched.
  package_->trailer.DesktopStart = false;
  return true;
}

void TSSWindow::FormShow() {
  referencePoint = services_.window.cursorPosition();
}

void TSSWindow::placePresPanel() {
  const Size screen = services_.window.clientSize();
  const Size panel = services_.window.presPanelSize();
  services_.window.placePresPanel(
      {(screen.width - panel.width) / 2, screen.height - panel.height - 20});
}

void TSSWindow::openMirrorWindow() {
  SecondMonitorOn = services_.window.monitorCount() > 1 && !package_->trailer.DisableTwoMonitors;
  if (!SecondMonitorOn) return;
  const Rect geometry = services_.window.monitorGeometry(1);
  mirrorImage_.surface = services_.window.openMirrorWindow(geometry);
  if (mirrorImage_.surface == nullptr) {
    SecondMonitorOn = false;
    return;
  }
  mirrorImage_.bitmap.resize(geometry.width(), geometry.height());
}

void TSSWindow::showFirstItem() {
  const TPackageTrailer& trailer = package_->trailer;
  sequencer_->ItemCounter = -1;
  if (trailer.IntroItem && itemCount() > 0)
    sequencer_->ItemCounter = 0;
  else
    ChooseNextCounter();
  if (trailer.DesktopStart) composer_->PaintNextDirectly = true;
  LoadImage(sequencer_->ItemCounter, trailer.DesktopStart);
  if (!trailer.DesktopStart) ChooseNextCounter();
}

// The first arming: decided whole before the timer is switched, so it starts counting once. A
// desktop start has only put the desktop on screen, so its first tick must come even for a lone
// item; that tick then applies the one-item rule.
void TSSWindow::armStartTimer() {
  const bool desktopStart = package_->trailer.DesktopStart;
  bool enabled = itemCount() > 0 && !VideoPlaying;
  if (enabled) {
    if (desktopStart)
      Timer_->setInterval(1);
    else
      setTimerIntervalForItem();
    if (itemCount() == 1 && !desktopStart) enabled = loneFlashItem();
  }
  if (PresentationMode && !PresentationPlaying) enabled = false;
  Timer_->setEnabled(enabled);
}

void TSSWindow::SetCursorVisible(bool visible) {
  if (visible == CursorShown) return;
  services_.window.showCursor(visible);
  CursorShown = visible;
}

int TSSWindow::itemCount() const {
  return package_ ? static_cast<int>(package_->items.size()) : 0;
}

int TSSWindow::randomNumber(int n) {
  return Random(n);
}

}  // namespace glimmer
