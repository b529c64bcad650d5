#pragma once

#include <functional>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"

namespace glimmer {

// Writes a frame's pixels into `pixels`, within `area` only, exactly as they would stand in a
// picture of the frame at the same coordinates.
using FrameComposer = std::function<void(Bitmap32& pixels, const Rect& area)>;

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

  // Composes a frame straight into the pixels the surface shows, where it keeps them in memory:
  // compose writes the part of destinationRect on the surface, and the surface then shows it as
  // after copyRect(destinationRect, frame, destinationRect) of a picture holding the frame. A
  // frame so costs one write instead of a composed picture plus a copy of it. Returns false,
  // having done nothing, where the surface has no such pixels; the caller then composes a
  // picture of its own and copies it.
  virtual bool composeRect(const Rect& destinationRect, const FrameComposer& compose) {
    (void)destinationRect;
    (void)compose;
    return false;
  }
};

}  // namespace glimmer
