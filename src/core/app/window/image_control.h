#pragma once

#include "core/graphics/bitmap32.h"
#include "core/platform/saver_window.h"

namespace glimmer {

// The bitmap of an image control and the surface that shows it. Writing the bitmap does not
// change the screen; Repaint does.
struct ImageControl {
  Bitmap32 bitmap;
  WindowSurface* surface = nullptr;
  void Repaint();
};

}  // namespace glimmer
