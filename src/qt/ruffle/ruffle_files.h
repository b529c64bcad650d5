#pragma once

#include <filesystem>
#include <optional>

namespace glimmer {

// The folder of the Flash emulator's runtime (ruffle.js, its chunks and WebAssembly modules):
// the one named by GLIMMER_RUFFLE_DIR, the one beside the program, the user's own
// (XDG_DATA_HOME or ~/.local/share, then glimmer/ruffle), the installed one, or the one
// of the build tree. None when no candidate holds ruffle.js.
std::optional<std::filesystem::path> FindRuffleFiles();

}  // namespace glimmer
