#include "core/slideshow/background_layout.h"

#include <exception>

#include "core/graphics/bitmap_draw.h"
#include "core/slideshow/pixels/draw_scaled_masked.h"
#include "core/slideshow/pixels/fit_rect.h"

namespace glimmer {

namespace {

// The picture at its natural size; its transparent parts let the surface show.
void drawNatural(Bitmap32& surface, Point at, const Bitmap32& picture) {
  Bitmap32 source = picture;
  source.drawMode = DrawMode::Blend;
  drawBitmap(surface, at, source);
}

void tile(Bitmap32& surface, int width, int height, const Bitmap32& picture) {
  if (picture.empty()) return;
  Bitmap32 source = picture;
  source.drawMode = DrawMode::Blend;
  for (int y = 0; y < height; y += picture.height()) {
    for (int x = 0; x < width; x += picture.width()) drawBitmap(surface, {x, y}, source);
  }
}

}  // namespace

void DrawFitted(const Bitmap32& picture, Bitmap32& surface, const Rect& rect, int width,
                int height) {
  if (width <= 0 || height <= 0) return;
  try {
    Bitmap32 canvas(width, height);
    const Rect area{0, 0, width, height};
    surfaceCopy(canvas, area, surface, area);
    if (!rect.isEmpty()) DrawPictureScaledMasked(picture, canvas, rect, true, nullptr);
    surfaceCopy(surface, area, canvas, area);
  } catch (const std::exception&) {
    // The background keeps what it had.
  }
}

void LayOutBackground(Bitmap32& surface, int width, int height, std::int32_t layout,
                      const Bitmap32& picture) {
  if (layout == kLayoutTile) {
    tile(surface, width, height, picture);
    return;
  }
  const Rect fitted = FitRect(width, height, picture.width(), picture.height());
  if (layout == kLayoutFit) {
    DrawFitted(picture, surface, fitted, width, height);
    return;
  }
  const int x = (width - picture.width()) / 2;
  const int y = (height - picture.height()) / 2;
  if (x >= 0 && y >= 0) {
    drawNatural(surface, {x, y}, picture);
  } else {
    DrawFitted(picture, surface, fitted, width, height);
  }
}

}  // namespace glimmer
