#include "core/platform/bitmap_window_surface.h"

#include "core/graphics/bitmap_draw.h"

namespace glimmer {

void BitmapWindowSurface::captureRect(const Rect& surfaceRect, Bitmap32& picture,
                                      const Rect& pictureRect) {
  surfaceCopy(picture, pictureRect, screen_, surfaceRect);
}

void BitmapWindowSurface::copyRect(const Rect& destinationRect, const Bitmap32& source,
                                   const Rect& sourceRect) {
  surfaceCopy(screen_, destinationRect, source, sourceRect);
}

}  // namespace glimmer
