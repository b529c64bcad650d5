#include "headless/headless_window.h"

#include <utility>

namespace glimmer {

void HeadlessSurface::resize(Size size) {
  screen() = Bitmap32(size.width, size.height);
  changed_ = true;
}

void HeadlessWindow::resize(Size size) {
  size_ = size;
  surface_.resize(size);
}

HeadlessWindow::HeadlessWindow(Size size, HeadlessWindowListener listener)
    : size_(size),
      listener_(std::move(listener)),
      surface_(size.width, size.height),
      cursor_{size.width / 2, size.height / 2} {}

Rect HeadlessWindow::monitorGeometry(int index) const {
  if (index != 0) return {};
  return {0, 0, size_.width, size_.height};
}

void HeadlessWindow::showCursor(bool visible) {
  cursorVisible_ = visible;
  if (listener_.cursor) listener_.cursor(visible);
}

void HeadlessWindow::destroyWindow() {
  destroyed_ = true;
  if (listener_.destroyed) listener_.destroyed();
}

}  // namespace glimmer
