#pragma once

#include <string>
#include <vector>

#include "core/graphics/bitmap32.h"
#include "core/graphics/region.h"

namespace glimmer::test {

// Masks are rows of '#' (inside / inked) and '.' (outside / untouched), top row first.
using Mask = std::vector<std::string>;

inline Mask maskOf(const Region& region, int width, int height) {
  Mask mask(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (region.contains({x, y}))
        mask[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
    }
  }
  return mask;
}

inline Mask maskOf(const Bitmap32& bitmap, Pixel32 ink) {
  Mask mask(static_cast<std::size_t>(bitmap.height()),
            std::string(static_cast<std::size_t>(bitmap.width()), '.'));
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      if (bitmap.pixel(x, y) == ink)
        mask[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
    }
  }
  return mask;
}

// A bitmap whose every pixel is distinct: 0xFF000000 | (y << 8) | x.
inline Bitmap32 numberedBitmap(int width, int height) {
  Bitmap32 bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bitmap.setPixel(x, y, 0xFF000000u | (static_cast<Pixel32>(y) << 8) | static_cast<Pixel32>(x));
    }
  }
  return bitmap;
}

inline std::vector<Pixel32> rowOf(const Bitmap32& bitmap, int y) {
  return {bitmap.row(y), bitmap.row(y) + bitmap.width()};
}

}  // namespace glimmer::test
