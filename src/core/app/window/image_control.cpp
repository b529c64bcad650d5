#include "core/app/window/image_control.h"

namespace glimmer {

void ImageControl::Repaint() {
  if (surface == nullptr || bitmap.width() <= 0 || bitmap.height() <= 0) return;
  const Rect whole{0, 0, bitmap.width(), bitmap.height()};
  surface->copyRect(whole, bitmap, whole);
}

}  // namespace glimmer
