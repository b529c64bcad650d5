#include "core/graphics/bitmap_compose.h"

#include <algorithm>
#include <cstddef>
#include <vector>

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

// Where both pictures have a row, a blended source is mixed with the background straight into
// the destination, one read of each and one write.
bool blendRowOnto(Pixel32* destination, const Bitmap32& under, const Bitmap32& source, int y,
                  int width) {
  if (source.drawMode != DrawMode::Blend || y >= under.height() || y >= source.height() ||
      under.width() < std::min(width, source.width())) {
    return false;
  }
  const auto sourceCount = static_cast<std::size_t>(std::min(width, source.width()));
  const auto underCount = static_cast<std::size_t>(std::min(width, under.width()));
  blendPixelsOnto(destination, under.row(y), source.row(y), sourceCount, source.masterAlpha);
  copyPixels(destination + sourceCount, under.row(y) + sourceCount, underCount - sourceCount);
  return true;
}

}  // namespace

void composeOver(Bitmap32& destination, const Bitmap32& under, const Bitmap32& source) {
  const int width = destination.width();
  const auto underCount = static_cast<std::size_t>(std::min(width, under.width()));
  for (int y = 0; y < destination.height(); ++y) {
    Pixel32* row = destination.row(y);
    if (blendRowOnto(row, under, source, y, width)) continue;
    if (y < under.height()) copyPixels(row, under.row(y), underCount);
    drawRowOver(row, source, y, width);
  }
}

void composeOverColor(Bitmap32& destination, Pixel32 color, const Bitmap32& source) {
  const int width = destination.width();
  // One row of the colour, kept by the thread for the next frame: it stays in the cache while
  // every blended row is mixed from it straight into the destination.
  thread_local std::vector<Pixel32> colorRow;
  colorRow.assign(static_cast<std::size_t>(width), color);
  const Bitmap32* blended = source.drawMode == DrawMode::Blend ? &source : nullptr;
  const auto blendCount = static_cast<std::size_t>(std::min(width, source.width()));
  for (int y = 0; y < destination.height(); ++y) {
    Pixel32* row = destination.row(y);
    if (blended != nullptr && y < source.height()) {
      blendPixelsOnto(row, colorRow.data(), source.row(y), blendCount, source.masterAlpha);
      fillPixels(row + blendCount, static_cast<std::size_t>(width) - blendCount, color);
      continue;
    }
    fillPixels(row, static_cast<std::size_t>(width), color);
    drawRowOver(row, source, y, width);
  }
}

}  // namespace glimmer
