#pragma once

#include "core/graphics/bitmap32.h"
#include "core/windows/exit_banner.h"

namespace glimmer {

// The borderless window that shows the exit banner once the saver has ended.
class ExitBannerWindow {
 public:
  virtual ~ExitBannerWindow() = default;
  // Shows `picture` at `geometry.window` with the close mark at `geometry.closeMark`, routes the
  // clicks of both to `clicks` (binding its own close first) and returns when it has closed.
  virtual void showModal(const Bitmap32& picture, const ExitBannerGeometry& geometry,
                         ExitBannerClicks& clicks) = 0;
};

// For front ends without a window for it (headless): closes at once.
class NoExitBannerWindow final : public ExitBannerWindow {
 public:
  void showModal(const Bitmap32&, const ExitBannerGeometry&, ExitBannerClicks&) override {}
};

}  // namespace glimmer
