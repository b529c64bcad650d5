#pragma once

#include "core/graphics/bitmap32.h"
#include "core/platform/saver_window.h"

namespace glimmer {

// The bitmap of an image control and the surface that shows it. Writing the bitmap does not
// change the screen; Repaint does. The control's own screen-sized bitmap is made only when
// something draws into it or repaints it before an item has been put there: the first item
// usually brings its own.
struct ImageControl {
  Bitmap32 bitmap;
  WindowSurface* surface = nullptr;
  Size size;
  // The bitmap, sized to the control when nothing has been put there yet.
  Bitmap32& drawable();
  void Repaint();
};

}  // namespace glimmer
