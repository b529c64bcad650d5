#include "core/graphics/bitmap32.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace glimmer {

Bitmap32::Bitmap32(int width, int height) {
  resize(width, height);
}

Bitmap32::Bitmap32(int width, int height, LentPixels memory) : pixels_(std::move(memory)) {
  if (width <= 0 || height <= 0 ||
      std::int64_t{width} * height != static_cast<std::int64_t>(pixels_.size()))
    throw std::length_error("lent pixel memory does not fit the picture");
  width_ = width;
  height_ = height;
}

void Bitmap32::resize(int width, int height) {
  int newWidth = std::max(width, 0);
  int newHeight = std::max(height, 0);
  if (newWidth == 0 || newHeight == 0) newWidth = newHeight = 0;
  const std::int64_t count = std::int64_t{newWidth} * newHeight;
  if (count > kMaxBitmapPixels) throw std::length_error("bitmap too large");
  pixels_.assignZeros(static_cast<std::size_t>(count));
  width_ = newWidth;
  height_ = newHeight;
}

}  // namespace glimmer
