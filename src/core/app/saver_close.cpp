#include <stdexcept>

#include "core/app/exit_link.h"
#include "core/app/saver_main.h"
#include "core/package/record_extraction.h"
#include "core/package/temp_folder.h"
#include "core/package/temp_names.h"
#include "core/package/translation.h"
#include "core/settings/saver_settings.h"
#include "core/transitions/transition_control.h"

namespace glimmer {

void TSSWindow::FinishScreenSaver(bool end) {
  glimmer::FinishScreenSaver(end, transitions_, *this);
}

void TSSWindow::Suspend() {
  HookSuspended = true;
  Timer_->setEnabled(false);
}

void TSSWindow::Resume() {
  Timer_->setEnabled(true);
  HookSuspended = false;
}

// The host asks only for a full-screen saver started with "S" (it shows the cursor for its own
// dialog and hides it again when the check fails). On Linux the screen locker owns passwords.
bool TSSWindow::passwordAccepted() {
  if (mode_.hostLetter != 'S') return true;
  return host_->VerifyPassword();
}

void TSSWindow::StopGif() {}

void TSSWindow::AnimateGif() {}

void TSSWindow::CloseAndStopFlash() {
  FlashShowing = false;
}

void TSSWindow::stopVideo() {
  VideoPlaying = false;
}

void TSSWindow::stopMusic() {}

void TSSWindow::stopEnterSound() {}

void TSSWindow::LoadEnterSound(std::int32_t index) {
  services_.events.enterSoundStarted(index);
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
  transitions_.TransAbort.store(true);
  Timer_->setEnabled(false);
  PresPanelHideTimer_->setEnabled(false);
  services_.window.hideWindow();
  filterInstalled_ = false;
  SetCursorVisible(true);
  deleteDataFile();
  releaseHost();

  if (!PreviewMode) {
    deleteBuiltInMelodyFile();
    if (SaverActive) openExitLink();
    if (!SaverActive) saveSettings();
  }
  if (SaverActive) releaseSlideshow();
  if (SaverActive && !PreviewMode && package_ && package_->trailer.ExitBannerStoredSize > 0 &&
      !transitions_.TransRunning.load())
    DisplayExitBanner();
}

// No step of this program writes the data file; every role removes it all the same, the
// configuration dialog included, which has not looked up the temporary folder before.
void TSSWindow::deleteDataFile() {
  try {
    if (tempFolder_.empty()) tempFolder_ = GetTempFolder();
    deleteTempFile(tempFilePath(tempFolder_, "SSDATA", ".DAT"));
  } catch (const std::exception&) {
    // Without a private temporary folder there is no data file of ours to remove.
  }
}

// The host's teardown: the system learns the saver stopped, the settings window is usable again.
void TSSWindow::releaseHost() {
  if (mode_.role == RunRole::Configuration && mode_.hostLetter == 'C')
    host_->EnableDisplayProperties();
  if (SaverActive && !PreviewMode) host_->SaverRunning(false);
  services_.window.showCursor(true);
}

void TSSWindow::deleteBuiltInMelodyFile() {
  if (!package_ || tempFolder_.empty() || panel_.rbPlayMyOwn) return;
  const auto& melodies = package_->melodies;
  if (CurrentMelody < 0 || static_cast<std::size_t>(CurrentMelody) >= melodies.size()) return;
  deleteTempFile(tempFilePath(tempFolder_, "SSSND",
                              melodies[static_cast<std::size_t>(CurrentMelody)].Extension));
}

void TSSWindow::openExitLink() {
  if (ExitUrl.empty()) return;
  const auto link = linkForShell(ExitUrl);
  if (!link) return;
  services_.shell.openUrl(*link);
  services_.events.linkOpened(*link);
}

void TSSWindow::saveSettings() {
  if (!package_) return;
  try {
    WriteSettings(services_.settings, package_->strings.SaverName, panel_);
  } catch (const std::exception& error) {
    // The old settings stay intact; the user must still learn that the new ones were not kept.
    services_.messages.showError(
        applicationTitle_, std::string("The settings could not be saved.\r\n\r\n") + error.what());
  }
}

void TSSWindow::releaseSlideshow() {
  background_ = {};
  LogoBitmap.reset();
  Image32_.bitmap = {};
  if (SecondMonitorOn) services_.window.closeMirrorWindow();
  mirrorImage_ = {};
}

void TSSWindow::FormDestroy() {
  host_->ReleaseHotKeys();
  FreeTranslation();
}

}  // namespace glimmer
