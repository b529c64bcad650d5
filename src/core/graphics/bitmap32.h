#pragma once

#include <cstdint>
#include <span>

#include "core/graphics/rect.h"
#include "core/graphics/zeroed_pixels.h"

namespace glimmer {

// One pixel: blue in bits 0-7, green 8-15, red 16-23, alpha 24-31.
using Pixel32 = std::uint32_t;

enum class DrawMode { Opaque, Blend };
enum class StretchFilter { Nearest, Linear };

// Largest picture the program will hold (2^27 pixels, 512 MiB): sizes read from untrusted files
// must not turn into unbounded allocations.
inline constexpr std::int64_t kMaxBitmapPixels = std::int64_t{1} << 27;

// A 32-bit picture held in memory, rows top to bottom without padding. Copying a bitmap copies
// it whole: pixels, draw mode, master alpha, outer colour and stretch filter.
class Bitmap32 {
 public:
  Bitmap32() = default;
  Bitmap32(int width, int height);
  // A picture whose pixels live in lent memory of exactly width x height pixels (both above
  // zero); any other amount throws std::length_error, having given the memory back.
  Bitmap32(int width, int height, LentPixels memory);

  // Sizes below zero count as zero; the contents after a resize are all zero. A size above
  // kMaxBitmapPixels throws std::length_error and leaves the bitmap as it was.
  void resize(int width, int height);
  void setSizeFrom(const Bitmap32& other) { resize(other.width(), other.height()); }

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  Rect bounds() const { return {0, 0, width_, height_}; }

  Pixel32* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const Pixel32* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  std::span<Pixel32> pixels() { return pixels_.span(); }
  std::span<const Pixel32> pixels() const { return pixels_.span(); }

  // No bounds checks: callers keep x and y inside the picture.
  Pixel32 pixel(int x, int y) const { return row(y)[x]; }
  void setPixel(int x, int y, Pixel32 value) { row(y)[x] = value; }

  // Back to the drawing style of a new bitmap, for memory reused from an earlier picture.
  void resetDrawStyle() {
    drawMode = DrawMode::Opaque;
    masterAlpha = 255;
    outerColor = 0;
    stretchFilter = StretchFilter::Nearest;
  }

  DrawMode drawMode = DrawMode::Opaque;
  std::uint8_t masterAlpha = 255;
  Pixel32 outerColor = 0;
  StretchFilter stretchFilter = StretchFilter::Nearest;

 private:
  int width_ = 0;
  int height_ = 0;
  ZeroedPixels pixels_;
};

}  // namespace glimmer
