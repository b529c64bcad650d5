#include "core/platform/bitmap_window_surface.h"

#include <algorithm>
#include <utility>

#include "core/graphics/bitmap_draw.h"
#include "core/graphics/pixel_transfer.h"

namespace glimmer {
namespace {

constexpr Pixel32 OpaqueAlpha = 0xFF000000u;

void makeOpaque(Bitmap32& bitmap, const Rect& rect) {
  const Rect area = intersectRects(rect, bitmap.bounds());
  for (int y = area.top; y < area.bottom; ++y) {
    Pixel32* row = bitmap.row(y);
    for (int x = area.left; x < area.right; ++x) row[x] |= OpaqueAlpha;
  }
}

}  // namespace

void BitmapWindowSurface::followWindowSize() {
  const std::optional<Size> size = windowPixelSize();
  if (!size || (screen_.width() == size->width && screen_.height() == size->height)) return;
  beforeWrite();
  Bitmap32 resized = size->width > 0 && size->height > 0 ? newPixels(*size) : Bitmap32();
  clearBitmap(resized, fill_);
  const Rect kept{0, 0, std::min(screen_.width(), resized.width()),
                  std::min(screen_.height(), resized.height())};
  surfaceCopy(resized, kept, screen_, kept);
  screen_ = std::move(resized);
}

void BitmapWindowSurface::captureRect(const Rect& surfaceRect, Bitmap32& picture,
                                      const Rect& pictureRect) {
  followWindowSize();
  beforeWrite();
  makeOpaque(screen_, surfaceRect);
  surfaceCopy(picture, pictureRect, screen_, surfaceRect);
}

void BitmapWindowSurface::copyRect(const Rect& destinationRect, const Bitmap32& source,
                                   const Rect& sourceRect) {
  followWindowSize();
  beforeWrite();
  surfaceCopy(screen_, destinationRect, source, sourceRect);
  painted_ = true;
  showChanged(intersectRects(destinationRect, screen_.bounds()));
}

bool BitmapWindowSurface::composeRect(const Rect& destinationRect, const FrameComposer& compose) {
  followWindowSize();
  beforeWrite();
  const Rect area = intersectRects(destinationRect, screen_.bounds());
  if (!area.isEmpty()) compose(screen_, area);
  painted_ = true;
  showChanged(area);
  return true;
}

void BitmapWindowSurface::setFillColor(Pixel32 color) {
  fill_ = color | OpaqueAlpha;
  if (painted_) return;
  beforeWrite();
  clearBitmap(screen_, fill_);
}

const Bitmap32& BitmapWindowSurface::shown() {
  followWindowSize();
  beforeWrite();
  makeOpaque(screen_, screen_.bounds());
  return screen_;
}

}  // namespace glimmer
