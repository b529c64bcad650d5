#pragma once

#include <filesystem>
#include <vector>

#include "core/graphics/bitmap32.h"

namespace glimmer::test {

// ImageMagick comes with the Linux test dependencies. Windows test machines have none, and under
// Wine a Unix path may look present while no Windows program can start it.
inline bool imageMagickAvailable() {
#ifdef _WIN32
  return false;
#else
  return std::filesystem::exists("/usr/bin/convert");
#endif
}

// Every fully transparent pixel alike, whatever colour it carries, for comparing with
// ImageMagick's output.
inline std::vector<Pixel32> normalised(const Bitmap32& bitmap) {
  std::vector<Pixel32> pixels(bitmap.pixels().begin(), bitmap.pixels().end());
  for (Pixel32& pixel : pixels) {
    if ((pixel >> 24) == 0) pixel = 0;
  }
  return pixels;
}

}  // namespace glimmer::test
