#pragma once

#include <QImage>
#include <optional>

#include "core/platform/desktop_capture.h"

namespace glimmer {

// The desktop of the primary screen. The first capture is kept: every later one would show the
// saver's own window, which covers the desktop once it is up.
class QtDesktopCapture final : public DesktopCapture {
 public:
  void CaptureDesktop(Bitmap32& surface) override;

 private:
  std::optional<QImage> desktop_;
};

}  // namespace glimmer
