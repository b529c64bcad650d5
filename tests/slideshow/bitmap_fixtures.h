#pragma once

#include <initializer_list>
#include <vector>

#include "core/graphics/bitmap32.h"

namespace glimmer::test {

// A bitmap from rows of pixel values, top row first.
inline Bitmap32 bitmapOf(std::initializer_list<std::initializer_list<Pixel32>> rows) {
  const int height = static_cast<int>(rows.size());
  const int width = height == 0 ? 0 : static_cast<int>(rows.begin()->size());
  Bitmap32 bitmap(width, height);
  int y = 0;
  for (const auto& row : rows) {
    int x = 0;
    for (Pixel32 value : row) bitmap.setPixel(x++, y, value);
    ++y;
  }
  return bitmap;
}

inline std::vector<Pixel32> pixelsOf(const Bitmap32& bitmap) {
  return {bitmap.pixels().begin(), bitmap.pixels().end()};
}

inline Bitmap32 filled(int width, int height, Pixel32 value) {
  Bitmap32 bitmap(width, height);
  for (Pixel32& pixel : bitmap.pixels()) pixel = value;
  return bitmap;
}

}  // namespace glimmer::test
