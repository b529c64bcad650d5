#pragma once

#include <optional>
#include <string>

namespace glimmer {

// The rule behind GetTempFolder on POSIX systems, with the environment given so that it can be
// tested: mode 0700, owned by the user, not a symbolic link, below $XDG_RUNTIME_DIR (or $TMPDIR,
// or /tmp). When the usual folder cannot be trusted (someone else owns it, it is a link, its mode
// is open), a fresh private folder is made for this process instead and removed when the process
// ends. The result ends with a separator.
struct TempFolderEnvironment {
  std::optional<std::string> runtimeDir;  // $XDG_RUNTIME_DIR
  std::optional<std::string> tmpDir;      // $TMPDIR
  unsigned userId = 0;
};
std::string privateTempFolder(const TempFolderEnvironment& environment);

}  // namespace glimmer
