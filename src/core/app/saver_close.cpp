#include "core/app/saver_main.h"
#include "core/package/extraction.h"
#include "core/package/record_extraction.h"
#include "core/package/temp_folder.h"
#include "core/package/temp_names.h"
#include "core/package/translation.h"
#include "core/pictures/picture_limits.h"
#include "core/pictures/picture_loader.h"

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

// Shown at most once per run, only after the window of a saver or presentation has closed; the
// flag is set before anything can fail, so a banner that cannot be shown is not tried again.
void TSSWindow::DisplayExitBanner() {
  if (ExitBannerShown_ || !closed_ || !SaverActive_ || inPreviewWindow() || !package_) return;
  if (package_->trailer.ExitBannerStoredSize <= 0) return;
  ExitBannerShown_ = true;
  try {
    showExitBanner(*package_);
  } catch (const std::exception&) {
    // A banner that cannot be extracted or decoded is left out; the run ends normally.
  }
}

void TSSWindow::showExitBanner(const SaverPackage& package) {
  const TPackageTrailer& trailer = package.trailer;
  // No decoder reads a file that large: the saver's end does not wait for it to be written out
  // only to be refused.
  if (beyondAnyPictureFile(trailer.ExitBannerSize)) return;
  if (tempFolder_.empty()) tempFolder_ = GetTempFolder();
  ExtractionRequest request;
  request.source = package.path;
  request.target = tempFilePath(tempFolder_, "SSEB", trailer.ExitBannerExt);
  request.packed = true;
  request.storedSize = trailer.ExitBannerStoredSize;
  request.dataSize = trailer.ExitBannerSize;
  request.position = package.layout.start(PackageBlock::ExitBanner);
  if (!ExtractEmbeddedFile(request)) return;
  PictureResult loaded = loadPictureFile(request.target);
  // Held in memory from here on; nothing else needs the file.
  deleteTempFile(request.target);
  if (!loaded) return;
  const Bitmap32& picture = loaded.value().bitmap;
  const Rect screen = services_.window.monitorGeometry(0);
  const ExitBannerGeometry geometry =
      exitBannerGeometry({picture.width(), picture.height()}, {screen.width(), screen.height()});
  ExitBannerClicks clicks(services_.shell, services_.events, package.strings.ExitBannerUrl);
  services_.events.exitBannerShown(geometry.window);
  exitBannerWindow_->showModal(picture, geometry, clicks);
}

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
  // The next item may still be extracted ahead: the run leaves no file of it behind.
  if (composer_) composer_->cancelDecodeAhead();
  shutdown_.closeRun(closingRun());
  if (SaverActive_) releaseSlideshow();
  if (SaverActive_ && !inPreviewWindow() && package_ &&
      package_->trailer.ExitBannerStoredSize > 0 && !presenter_.transitionRunning())
    DisplayExitBanner();
}

ClosingRun TSSWindow::closingRun() {
  return {mode_, *host_, SaverActive_,
          // A live preview ends as a preview does: no exit link, no settings written.
          inPreviewWindow(), package_ ? &*package_ : nullptr, panel_, tempFolder_,
          players_.CurrentMelody(), ExitUrl_, applicationTitle_};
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
