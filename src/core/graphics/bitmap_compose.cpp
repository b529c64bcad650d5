#include "core/graphics/bitmap_compose.h"

#include <algorithm>
#include <cstddef>

#include "core/graphics/pixel_rows.h"

namespace glimmer {
namespace {

// Draws one row of source over the destination row, honouring the source's draw mode.
void drawRowOver(Pixel32* destination, const Bitmap32& source, int y, int width) {
  if (y >= source.height()) return;
  const auto count = static_cast<std::size_t>(std::min(width, source.width()));
  if (source.drawMode == DrawMode::Opaque) {
    copyPixels(destination, source.row(y), count);
  } else {
    blendPixels(destination, source.row(y), count, source.masterAlpha);
  }
}

}  // namespace

void composeOver(Bitmap32& destination, const Bitmap32& under, const Bitmap32& source) {
  const int width = destination.width();
  const auto underCount = static_cast<std::size_t>(std::min(width, under.width()));
  for (int y = 0; y < destination.height(); ++y) {
    Pixel32* row = destination.row(y);
    if (y < under.height()) copyPixels(row, under.row(y), underCount);
    drawRowOver(row, source, y, width);
  }
}

void composeOverColor(Bitmap32& destination, Pixel32 color, const Bitmap32& source) {
  const int width = destination.width();
  for (int y = 0; y < destination.height(); ++y) {
    Pixel32* row = destination.row(y);
    fillPixels(row, static_cast<std::size_t>(width), color);
    drawRowOver(row, source, y, width);
  }
}

}  // namespace glimmer
