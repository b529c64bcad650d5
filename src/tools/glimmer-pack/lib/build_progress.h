#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/package/package_writer.h"

namespace glimmer::pack {

// Bytes of the embedded files placed before each file, in the order the writer places them,
// with the total at the end: entry n is what "n files done" amounts to.
std::vector<std::size_t> bytesBeforeEachFile(const PackageContents& contents);

// One terminal line that rewrites itself: "\r[#####-----]  12.5 MiB of 40.0 MiB".
std::string progressBar(std::size_t doneBytes, std::size_t totalBytes);

}  // namespace glimmer::pack
