#pragma once

#include <string>

namespace glimmer {

// The private per-user folder the run folders live in. Each system defines it in its platform
// folder (on POSIX systems: mode 0700, owned by the user, not a symbolic link, below
// $XDG_RUNTIME_DIR, $TMPDIR or /tmp, with a fresh folder for this process when the usual one
// cannot be trusted). Throws std::runtime_error when no private folder can be had.
std::string GetUserTempFolder();

}  // namespace glimmer
