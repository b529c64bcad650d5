#include "core/app/saver_main.h"

#include <utility>

#include "core/app/package_loading.h"
#include "core/transitions/transition_random.h"

namespace glimmer {

TSSWindow::TSSWindow(SaverServices services, RunMode mode, std::filesystem::path saverFile)
    : services_(services),
      host_(services.host != nullptr ? services.host : &linuxHost_),
      exitBannerWindow_(services.exitBanner != nullptr ? services.exitBanner
                                                       : &noExitBannerWindow_),
      mode_(std::move(mode)),
      saverFile_(std::move(saverFile)),
      applicationTitle_(DefaultApplicationTitle),
      clock_(services_.timers, services_.events, [this] { TimerTimer(); }),
      toolbar_(services_, [this] { PresPanelHideTimerTimer(); }),
      players_(
          services_, [this] { clock_.tickSoon(); }, [this](FlashEnd end) { flashStopped(end); },
          [this](const Bitmap32& slide) { presenter_.showGifFrame(slide); },
          [this] { tellTempFolderTrouble(); }),
      presenter_(services_, players_, [this] { RestartTimer(); }),
      shutdown_(services_) {}

TSSWindow::~TSSWindow() {
  // A transition still drawing would paint into a window that is gone and call back into this
  // object: stop it and let its clean-up run first, without starting anything new.
  closed_ = true;
  presenter_.waitForTransitionsToEnd();
}

bool TSSWindow::FormCreate() {
  switch (mode_.role) {
    case RunRole::Presentation:
      SaverActive_ = true;
      PresentationMode_ = true;
      host_->SaverRunning(true);
      services_.window.showCursor(false);
      toolbar_.place();
      SetCursorVisible(false);
      break;
    case RunRole::FullScreen:
      SaverActive_ = true;
      host_->SaverRunning(true);
      services_.window.showCursor(false);
      break;
    case RunRole::Preview:
      SaverActive_ = true;
      PreviewMode_ = true;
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

  presenter_.attachImage(services_.window.clientSize(), services_.window.imageSurface());

  if (!SaverActive_) return true;
  if (PreviewMode_) {
    services_.window.setWindowColor(0);
    std::optional<Bitmap32> picture = ReadPreviewImage();
    if (!previewWindowTakesSlideshow(picture)) {
      if (picture) presenter_.showPreviewPicture(*picture);
      return true;
    }
    PreviewMode_ = false;
    LivePreview_ = true;
  }
  return startSlideshow();
}

bool TSSWindow::startSlideshow() {
  Randomize();
  if (!ReadData(false)) return false;
  if (PresentationMode_ && !package_->trailer.AllowPresentation) return false;
  // A live preview sits in a settings window, where moving the mouse ends nothing; and it plays
  // no sound beside the settings.
  filterInstalled_ = !LivePreview_;
  if (LivePreview_) {
    package_->trailer.Mute = true;
    package_->trailer.MuteVideo = true;
  }
  presenter_.openMirrorWindow(!package_->trailer.DisableTwoMonitors);
  players_.startMusic();
  showFirstItem();
  tellTempFolderTrouble();
  clock_.armAtStart(*package_, slideshowMoment(), players_.flashRunSeconds());
  // A movie still being written shows once it is there; the window and input work meanwhile.
  if (itemDeferred_) clock_.retrySoon();
  // Only the first item of a run starts from the desktop; the stored setting is untouched.
  package_->trailer.DesktopStart = false;
  return true;
}

void TSSWindow::MonitorsChanged() {
  if (closed_) return;
  presenter_.monitorsChanged();
}

void TSSWindow::FormShow() {
  referencePoint_ = services_.window.cursorPosition();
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
  if (!trailer.DesktopStart && !itemDeferred_) ChooseNextCounter();
}

void TSSWindow::SetCursorVisible(bool visible) {
  if (visible == CursorShown_) return;
  services_.window.showCursor(visible);
  CursorShown_ = visible;
}

int TSSWindow::itemCount() const {
  return package_ ? static_cast<int>(package_->items.size()) : 0;
}

SlideshowMoment TSSWindow::slideshowMoment() const {
  return {composer_ ? composer_->CurrentItemIndex : -1, players_.VideoPlaying(),
          presenter_.transitionRunning(), presentationPaused()};
}

bool TSSWindow::presentationPaused() const {
  return PresentationMode_ && !toolbar_.PresentationPlaying();
}

int TSSWindow::randomNumber(int n) {
  return Random(n);
}

}  // namespace glimmer
