#pragma once

#include "core/graphics/bitmap32.h"

namespace glimmer {

// Copies what the screen shows into a picture, for savers whose background is the desktop.
// Front ends implement it; the headless one can hand out a fixed picture.
class DesktopCapture {
 public:
  virtual ~DesktopCapture() = default;

  // Copies the screen's (0, 0, screen width, screen height) onto the surface at (0, 0), clipped
  // to the surface; parts of the surface the screen does not reach stay as they were.
  virtual void CaptureDesktop(Bitmap32& surface) = 0;
};

}  // namespace glimmer
