#pragma once

#include "core/graphics/bitmap32.h"
#include "core/platform/window_surface.h"

namespace glimmer {

// A window surface held in memory: what the "window" shows is the bitmap. Serves offscreen
// rendering (headless runs, benchmarks) and the tests' recording surface.
class BitmapWindowSurface : public WindowSurface {
 public:
  BitmapWindowSurface() = default;
  BitmapWindowSurface(int width, int height) : screen_(width, height) {}

  void captureRect(const Rect& surfaceRect, Bitmap32& picture, const Rect& pictureRect) override;
  void copyRect(const Rect& destinationRect, const Bitmap32& source,
                const Rect& sourceRect) override;
  bool composeRect(const Rect& destinationRect, const FrameComposer& compose) override;

  Bitmap32& screen() { return screen_; }
  const Bitmap32& screen() const { return screen_; }

 private:
  Bitmap32 screen_;
};

}  // namespace glimmer
