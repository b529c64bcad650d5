#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace glimmer {

// The private per-user folder for the files a saver extracts. The result ends with a separator;
// names are appended directly. Each system defines it in its platform folder (on POSIX systems:
// mode 0700, owned by the user, not a symbolic link, below $XDG_RUNTIME_DIR, $TMPDIR or /tmp, with
// a fresh folder for this process when the usual one cannot be trusted).
// Throws std::runtime_error when no private folder can be had.
std::string GetTempFolder();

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
