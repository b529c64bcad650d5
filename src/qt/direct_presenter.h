#pragma once

#include <QPoint>
#include <QWidget>
#include <memory>
#include <optional>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"
#include "core/platform/saver_window.h"

namespace glimmer {

// Shows a surface's pixels on the display without the toolkit's copy into its backing store:
// the pixels live in memory the display server reads itself, and a changed rectangle goes from
// there straight into the window. Made only where the display offers such memory (an X server
// with MIT-SHM on this machine); elsewhere (Wayland, a remote X server) the widget paints
// through the toolkit as usual.
class DirectPresenter {
 public:
  virtual ~DirectPresenter() = default;

  // Pixels of `size` in memory the display reads, zeroed; nothing when none can be had.
  virtual std::optional<Bitmap32> sharedPixels(Size size) = 0;
  // Shows `part` of `pixels` (from sharedPixels) in the native window `window`, where the pixels'
  // top left lies at `at`. False, having shown nothing, when these pixels or this window cannot
  // be shown so.
  virtual bool show(const Bitmap32& pixels, const Rect& part, WId window, QPoint at) = 0;
  // Returns once the display has read everything shown so far: the pixels may change then.
  virtual void waitUntilRead() = 0;
};

// The presenter of the display the application runs on, or nullptr when it has none.
std::unique_ptr<DirectPresenter> makeDirectPresenter();

}  // namespace glimmer
