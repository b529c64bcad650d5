#include "core/slideshow/pixels/draw_overlay.h"

#include "core/graphics/bitmap_draw.h"
#include "core/slideshow/pixels/place_rect.h"

namespace glimmer {

void DrawOverlay(Bitmap32& target, Bitmap32& overlay, std::int32_t code, std::int32_t marginX,
                 std::int32_t marginY) {
  overlay.drawMode = DrawMode::Blend;
  const Rect place = PlaceRect(target, overlay, code, marginX, marginY);
  // Margins from a package can throw the overlay far off the target; nothing to draw then, and
  // the drawing code never sees coordinates near the integer limits.
  const bool outside = place.right <= 0 || place.bottom <= 0 || place.left >= target.width() ||
                       place.top >= target.height();
  if (overlay.empty() || outside) return;
  drawBitmap(target, {place.left, place.top}, overlay);
}

}  // namespace glimmer
