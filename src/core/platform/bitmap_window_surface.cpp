#include "core/platform/bitmap_window_surface.h"

#include "core/graphics/bitmap_draw.h"
#include "core/graphics/pixel_transfer.h"

namespace glimmer {

void BitmapWindowSurface::captureRect(const Rect& surfaceRect, Bitmap32& picture,
                                      const Rect& pictureRect) {
  surfaceCopy(picture, pictureRect, screen_, surfaceRect);
}

void BitmapWindowSurface::copyRect(const Rect& destinationRect, const Bitmap32& source,
                                   const Rect& sourceRect) {
  surfaceCopy(screen_, destinationRect, source, sourceRect);
}

bool BitmapWindowSurface::composeRect(const Rect& destinationRect, const FrameComposer& compose) {
  const Rect area = intersectRects(destinationRect, screen_.bounds());
  if (!area.isEmpty()) compose(screen_, area);
  return true;
}

}  // namespace glimmer
