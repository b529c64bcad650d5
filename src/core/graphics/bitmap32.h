#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace glimmer {

// One pixel: blue in bits 0-7, green 8-15, red 16-23, alpha 24-31.
using Pixel32 = std::uint32_t;

enum class DrawMode { Opaque, Blend };
enum class StretchFilter { Nearest, Linear };

// A 32-bit picture held in memory, rows top to bottom without padding.
class Bitmap32 {
 public:
  Bitmap32() = default;
  Bitmap32(int width, int height);

  // Sizes below zero count as zero; the contents after a resize are all zero.
  void resize(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  Pixel32* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const Pixel32* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  std::span<Pixel32> pixels() { return pixels_; }
  std::span<const Pixel32> pixels() const { return pixels_; }

  Pixel32 pixel(int x, int y) const { return row(y)[x]; }
  void setPixel(int x, int y, Pixel32 value) { row(y)[x] = value; }

  DrawMode drawMode = DrawMode::Opaque;
  std::uint8_t masterAlpha = 255;
  Pixel32 outerColor = 0;
  StretchFilter stretchFilter = StretchFilter::Nearest;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel32> pixels_;
};

}  // namespace glimmer
