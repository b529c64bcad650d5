#include "core/graphics/bitmap_compose.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/graphics/pixel_rows.h"
#include "core/graphics/pixel_transfer.h"
#include "core/graphics/row_stores.h"

namespace glimmer {
namespace {

// The columns [left, right) of one destination row, and where a picture's own row ends in them.
struct RowSpan {
  int left = 0;
  int right = 0;

  // End of the part a picture covers: the columns of its row y, or none past its last row.
  int endOf(const Bitmap32& picture, int y) const {
    if (y >= picture.height()) return left;
    return std::clamp(picture.width(), left, right);
  }
};

std::size_t countBetween(int from, int to) {
  return to > from ? static_cast<std::size_t>(to - from) : 0;
}

// Draws the source's part of one row over the destination row, honouring its draw mode.
void drawRowOver(Bitmap32& destination, const Bitmap32& source, int y, const RowSpan& span) {
  const std::size_t count = countBetween(span.left, span.endOf(source, y));
  if (count == 0) return;
  Pixel32* out = destination.row(y) + span.left;
  const Pixel32* in = source.row(y) + span.left;
  if (source.drawMode == DrawMode::Opaque) {
    copyPixels(out, in, count);
  } else {
    blendPixels(out, in, count, source.masterAlpha);
  }
}

// Where the background covers the blended source's whole part of the row, the two are mixed
// straight into the destination, one read of each and one write.
bool blendRowOnto(Bitmap32& destination, const Bitmap32& under, const Bitmap32& source, int y,
                  const RowSpan& span, RowStores stores) {
  const int sourceEnd = span.endOf(source, y);
  const int underEnd = span.endOf(under, y);
  if (source.drawMode != DrawMode::Blend || sourceEnd == span.left || underEnd < sourceEnd) {
    return false;
  }
  Pixel32* out = destination.row(y);
  const Pixel32* background = under.row(y);
  blendPixelsOnto(out + span.left, background + span.left, source.row(y) + span.left,
                  countBetween(span.left, sourceEnd), source.masterAlpha, stores);
  copyPixels(out + sourceEnd, background + sourceEnd, countBetween(sourceEnd, underEnd));
  return true;
}

}  // namespace

void composeOver(Bitmap32& destination, const Bitmap32& under, const Bitmap32& source) {
  composeOver(destination, destination.bounds(), under, source);
}

void composeOverColor(Bitmap32& destination, Pixel32 color, const Bitmap32& source) {
  composeOverColor(destination, destination.bounds(), color, source);
}

void composeOver(Bitmap32& destination, const Rect& area, const Bitmap32& under,
                 const Bitmap32& source) {
  const Rect inside = intersectRects(area, destination.bounds());
  if (inside.isEmpty()) return;
  const RowSpan span{inside.left, inside.right};
  // Only rows written in one pass stream; the others are read back while they are drawn over.
  const AreaStores stores(inside);
  for (int y = inside.top; y < inside.bottom; ++y) {
    if (blendRowOnto(destination, under, source, y, span, stores.rows())) continue;
    const std::size_t underCount = countBetween(span.left, span.endOf(under, y));
    if (underCount != 0) {
      copyPixels(destination.row(y) + span.left, under.row(y) + span.left, underCount);
    }
    drawRowOver(destination, source, y, span);
  }
}

void composeOverColor(Bitmap32& destination, const Rect& area, Pixel32 color,
                      const Bitmap32& source) {
  const Rect inside = intersectRects(area, destination.bounds());
  if (inside.isEmpty()) return;
  const RowSpan span{inside.left, inside.right};
  // One row of the colour, kept by the thread for the next frame: it stays in the cache while
  // every blended row is mixed from it straight into the destination.
  thread_local std::vector<Pixel32> colorRow;
  colorRow.assign(countBetween(span.left, span.right), color);
  const AreaStores stores(inside);
  for (int y = inside.top; y < inside.bottom; ++y) {
    Pixel32* row = destination.row(y) + span.left;
    const std::size_t blendCount = countBetween(span.left, span.endOf(source, y));
    if (source.drawMode == DrawMode::Blend && blendCount != 0) {
      blendPixelsOnto(row, colorRow.data(), source.row(y) + span.left, blendCount,
                      source.masterAlpha, stores.rows());
      fillPixels(row + blendCount, colorRow.size() - blendCount, color, stores.rows());
      continue;
    }
    fillPixels(row, colorRow.size(), color);
    drawRowOver(destination, source, y, span);
  }
}

}  // namespace glimmer
