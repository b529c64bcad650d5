#include "core/app/window/image_control.h"

namespace glimmer {

Bitmap32& ImageControl::drawable() {
  if (bitmap.empty()) bitmap.resize(size.width, size.height);
  return bitmap;
}

void ImageControl::Repaint() {
  drawable();
  if (surface == nullptr || bitmap.width() <= 0 || bitmap.height() <= 0) return;
  const Rect whole{0, 0, bitmap.width(), bitmap.height()};
  surface->copyRect(whole, bitmap, whole);
}

}  // namespace glimmer
