#include "core/app/window/saver_shutdown.h"

#include <stdexcept>

#include "core/package/link_for_shell.h"
#include "core/package/record_extraction.h"
#include "core/package/temp_folder.h"
#include "core/package/temp_names.h"
#include "core/settings/saver_settings.h"

namespace glimmer {

void SaverShutdown::closeRun(const ClosingRun& run) {
  deleteDataFile(run.tempFolder);
  releaseHost(run);
  if (run.previewMode) return;
  deleteBuiltInMelodyFile(run);
  if (run.saverActive)
    openExitLink(run.exitUrl);
  else
    saveSettings(run);
}

// No step of this program writes the data file; every role removes it all the same, the
// configuration dialog included, which has not looked up the temporary folder before.
void SaverShutdown::deleteDataFile(std::string& tempFolder) {
  try {
    if (tempFolder.empty()) tempFolder = GetTempFolder();
    deleteTempFile(tempFilePath(tempFolder, "SSDATA", ".DAT"));
  } catch (const std::exception&) {
    // Without a private temporary folder there is no data file of ours to remove.
  }
}

// The host's teardown: the system learns the saver stopped, the settings window is usable again.
void SaverShutdown::releaseHost(const ClosingRun& run) {
  if (run.mode.role == RunRole::Configuration && run.mode.hostLetter == 'C')
    run.host.EnableDisplayProperties();
  if (run.saverActive && !run.previewMode) run.host.SaverRunning(false);
  services_.window.showCursor(true);
}

void SaverShutdown::deleteBuiltInMelodyFile(const ClosingRun& run) {
  if (run.package == nullptr || run.tempFolder.empty() || run.panel.rbPlayMyOwn()) return;
  const auto& melodies = run.package->melodies;
  if (run.currentMelody < 0 || static_cast<std::size_t>(run.currentMelody) >= melodies.size())
    return;
  deleteTempFile(tempFilePath(run.tempFolder, "SSSND",
                              melodies[static_cast<std::size_t>(run.currentMelody)].Extension));
}

void SaverShutdown::openExitLink(std::string_view exitUrl) {
  if (exitUrl.empty()) return;
  const auto link = linkForShell(exitUrl);
  if (!link) return;
  services_.shell.openUrl(*link);
  services_.events.linkOpened(*link);
}

void SaverShutdown::saveSettings(const ClosingRun& run) {
  if (run.package == nullptr) return;
  try {
    WriteSettings(services_.settings, run.package->strings.SaverName, run.panel);
  } catch (const std::exception& error) {
    // The old settings stay intact; the user must still learn that the new ones were not kept.
    services_.messages.showError(
        run.applicationTitle,
        std::string("The settings could not be saved.\r\n\r\n") + error.what());
  }
}

}  // namespace glimmer
