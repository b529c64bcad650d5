#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/run_mode.h"
#include "core/app/saver_services.h"
#include "core/package/saver_package.h"
#include "core/platform/screen_saver_host.h"
#include "core/settings/settings_panel.h"

namespace glimmer {

// What the closing steps need to know about the run that ends.
struct ClosingRun {
  const RunMode& mode;
  ScreenSaverHost& host;
  bool saverActive = false;
  bool previewMode = false;
  // Null when the package could not be read.
  const SaverPackage* package = nullptr;
  const SettingsPanel& panel;
  // Looked up on the way when the run has not needed it before.
  std::string& tempFolder;
  std::int32_t currentMelody = -1;
  std::string_view exitUrl;
  std::string_view applicationTitle;
};

// The closing steps that leave the system as the run found it, in their order: the data file,
// the host's teardown, the built-in melody's file, the exit link of a saver, the settings of the
// configuration dialog.
class SaverShutdown {
 public:
  explicit SaverShutdown(const SaverServices& services) : services_(services) {}

  void closeRun(const ClosingRun& run);

 private:
  void deleteDataFile(std::string& tempFolder);
  void releaseHost(const ClosingRun& run);
  void deleteBuiltInMelodyFile(const ClosingRun& run);
  void openExitLink(std::string_view exitUrl);
  void saveSettings(const ClosingRun& run);

  SaverServices services_;
};

}  // namespace glimmer
