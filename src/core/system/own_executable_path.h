#pragma once

#include <filesystem>

namespace glimmer {

// The running program's own file, where its package is appended. Each system defines it in its
// platform folder. Throws std::runtime_error when the system cannot tell.
std::filesystem::path ownExecutablePath();

}  // namespace glimmer
