#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace glimmer {

// The folder for the files this running saver extracts: a private folder of its own inside the
// per-user one (see RunFolder), made at the first call and the same for the rest of the run. The
// result ends with a separator; names are appended directly. Front ends that need a folder of
// their own for the run make it inside this one. Throws std::runtime_error when no private folder
// can be had.
std::string GetTempFolder();

// Removes this run's folder with its files, ahead of the end of the process (which also removes
// it, unless a signal ends the process). A later GetTempFolder makes a new one.
void removeRunFolder() noexcept;

// The Windows rule, kept so the Windows front end can use it: on version code 5 or more, the
// "Temp" folder beside the user's History folder when it exists, else the system temporary path.
struct WindowsTempFolderFacilities {
  int versionCode = -1;
  std::function<std::optional<std::string>()> historyFolder;
  std::function<bool(const std::string&)> isDirectory;
  std::function<std::string()> systemTempPath;
};
std::string windowsTempFolder(const WindowsTempFolderFacilities& facilities);

}  // namespace glimmer
