#include "core/slideshow/gif_transparency.h"

#include "core/graphics/pixel_transfer.h"

namespace glimmer {

void MakeGifFrameTransparent(Bitmap32& frame, const Rect& area,
                             std::optional<Pixel32> transparentColor, ColorValue backColor) {
  const Pixel32 transparentBack = Color32(backColor) & 0x00FFFFFFu;
  const Rect inside = intersectRects(area, frame.bounds());
  for (int y = inside.top; y < inside.bottom; ++y) {
    Pixel32* row = frame.row(y);
    for (int x = inside.left; x < inside.right; ++x) {
      Pixel32& pixel = row[x];
      pixel = (pixel >> 24) == 0 ? transparentBack : (pixel | 0xFF000000u);
      if (transparentColor && pixel == *transparentColor) pixel = transparentBack;
    }
  }
}

}  // namespace glimmer
