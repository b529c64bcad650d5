#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace glimmer {

// The private per-user folder for the files a saver extracts: mode 0700, owned by the user, not a
// symbolic link, below $XDG_RUNTIME_DIR (or $TMPDIR, or /tmp). When the usual folder cannot be
// trusted (someone else owns it, it is a link, its mode is open), a fresh private folder is made
// for this process instead and removed when the process ends. The result ends with a separator;
// names are appended directly.
// Throws std::runtime_error when no private folder can be had.
std::string GetTempFolder();

// The same rule with the environment given, so that it can be tested.
struct TempFolderEnvironment {
  std::optional<std::string> runtimeDir;  // $XDG_RUNTIME_DIR
  std::optional<std::string> tmpDir;      // $TMPDIR
  unsigned userId = 0;
};
std::string privateTempFolder(const TempFolderEnvironment& environment);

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
