#pragma once

#include <optional>

#include "core/platform/desktop_capture.h"

// The device context of the screen or of a memory picture, as windows.h declares it.
struct HDC__;

namespace glimmer {

// The primary screen's pixels through GDI. The first capture is kept: every later one would show
// the saver's own window, which covers the desktop once it is up.
class GdiDesktopCapture final : public DesktopCapture {
 public:
  void CaptureDesktop(Bitmap32& surface) override;

 private:
  std::optional<Bitmap32> desktop_;
};

// Copies the source's (0, 0, width, height) onto the surface at (0, 0), clipped to the surface,
// opaque; the rest of the surface stays as it was. The pixels pass through a 32-bit top-down
// DIB section, so any source depth gives the same form. False when the system refuses the copy.
bool copyDeviceOnto(HDC__* source, int width, int height, Bitmap32& surface);

}  // namespace glimmer
