#pragma once

#include <cstdint>

#include "core/graphics/bitmap32.h"

namespace glimmer::bench {

// An opaque picture of pseudo-random pixels: nothing a draw could shortcut, the same every run.
inline Bitmap32 patternPicture(int width, int height, std::uint32_t seed) {
  Bitmap32 picture(width, height);
  for (Pixel32& pixel : picture.pixels()) {
    seed = seed * 1664525u + 1013904223u;
    pixel = seed | 0xFF000000u;
  }
  return picture;
}

}  // namespace glimmer::bench
