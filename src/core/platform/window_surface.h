#pragma once

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"

namespace glimmer {

// The drawing surface of a window area (a slideshow control, a preview image). Only the UI
// thread touches it. Rectangles may reach outside the surface or the picture; only the parts
// inside both take part.
class WindowSurface {
 public:
  virtual ~WindowSurface() = default;

  // Copies surfaceRect of what the surface shows into pictureRect of picture, stretching when
  // the sizes differ. Parts of pictureRect with nothing on screen behind them keep their pixels.
  virtual void captureRect(const Rect& surfaceRect, Bitmap32& picture, const Rect& pictureRect) = 0;

  // The plain surface copy: sourceRect of source onto destinationRect of the surface, stretching
  // when the sizes differ, with no raster mixing (alpha and draw mode are ignored).
  virtual void copyRect(const Rect& destinationRect, const Bitmap32& source,
                        const Rect& sourceRect) = 0;
};

}  // namespace glimmer
