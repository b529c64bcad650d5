#pragma once

#include <filesystem>

namespace glimmer {

// Whether the file ends with a package's magic, as a runtime that glimmer-pack has given a
// package does; the bare runtime does not. A file that cannot be read carries none. Says nothing
// of whether the package is sound: that is the reader's to find out.
bool hasAppendedPackage(const std::filesystem::path& path);

}  // namespace glimmer
