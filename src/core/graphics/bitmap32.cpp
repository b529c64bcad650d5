#include "core/graphics/bitmap32.h"

#include <algorithm>

namespace glimmer {

Bitmap32::Bitmap32(int width, int height) { resize(width, height); }

void Bitmap32::resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
}

}  // namespace glimmer
