#include "core/app/saver_main.h"
#include "core/package/translation.h"

namespace glimmer {

void TSSWindow::FinishScreenSaver(bool end) {
  glimmer::FinishScreenSaver(end, presenter_.transitions(), *this);
}

void TSSWindow::Suspend() {
  HookSuspended_ = true;
  clock_.stop();
}

void TSSWindow::Resume() {
  clock_.start();
  HookSuspended_ = false;
}

// The host asks only for a full-screen saver started with "S" (it shows the cursor for its own
// dialog and hides it again when the check fails). On Linux the screen locker owns passwords.
bool TSSWindow::passwordAccepted() {
  if (mode_.hostLetter != 'S') return true;
  return host_->VerifyPassword();
}

void TSSWindow::StopGif() {
  players_.StopGif();
}

void TSSWindow::stopVideo() {
  players_.stopVideo();
}

void TSSWindow::stopMusic() {
  players_.stopMusic();
}

void TSSWindow::stopEnterSound() {
  players_.stopEnterSound();
}

void TSSWindow::DisplayExitBanner() {}

void TSSWindow::closeMainWindow() {
  Close();
}

void TSSWindow::Close() {
  if (closed_) return;
  closed_ = true;
  FormClose();
  FormDestroy();
  services_.events.saverFinished();
  services_.window.destroyWindow();
}

void TSSWindow::FormClose() {
  presenter_.transitions().TransAbort.store(true);
  clock_.stop();
  toolbar_.stopHideTimer();
  services_.window.hideWindow();
  filterInstalled_ = false;
  SetCursorVisible(true);
  shutdown_.closeRun(closingRun());
  if (SaverActive_) releaseSlideshow();
  if (SaverActive_ && !PreviewMode_ && package_ && package_->trailer.ExitBannerStoredSize > 0 &&
      !presenter_.transitionRunning())
    DisplayExitBanner();
}

ClosingRun TSSWindow::closingRun() {
  return {mode_,
          *host_,
          SaverActive_,
          PreviewMode_,
          package_ ? &*package_ : nullptr,
          panel_,
          tempFolder_,
          players_.CurrentMelody(),
          ExitUrl_,
          applicationTitle_};
}

void TSSWindow::releaseSlideshow() {
  background_ = {};
  LogoBitmap.reset();
  presenter_.releaseImages();
}

void TSSWindow::FormDestroy() {
  host_->ReleaseHotKeys();
  FreeTranslation();
}

}  // namespace glimmer
