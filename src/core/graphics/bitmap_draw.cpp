#include "core/graphics/bitmap_draw.h"

#include <cstdint>

#include "core/graphics/pixel_rows.h"
#include "core/graphics/pixel_transfer.h"

namespace glimmer {

void clearBitmap(Bitmap32& bitmap, Pixel32 color) {
  fillPixels(bitmap.pixels().data(), bitmap.pixels().size(), color);
}

void setAllAlphaOpaque(Bitmap32& bitmap) {
  for (Pixel32& pixel : bitmap.pixels()) pixel |= 0xFF000000u;
}

void drawBitmap(Bitmap32& destination, Point at, const Bitmap32& source) {
  // Only a source that overlaps the destination can matter; past that test the corner
  // coordinates below fit in an int.
  if (std::int64_t{at.x} >= destination.width() || std::int64_t{at.y} >= destination.height() ||
      std::int64_t{at.x} + source.width() <= 0 || std::int64_t{at.y} + source.height() <= 0) {
    return;
  }
  const Rect placed{at.x, at.y, at.x + source.width(), at.y + source.height()};
  transferRect(destination, placed, source, source.bounds(), transferModeOf(source),
               destination.bounds());
}

void drawBitmapStretched(Bitmap32& destination, const Rect& destinationRect, const Bitmap32& source,
                         const Rect& sourceRect) {
  transferRect(destination, destinationRect, source, sourceRect, transferModeOf(source),
               destination.bounds());
}

void surfaceCopy(Bitmap32& destination, const Rect& destinationRect, const Bitmap32& source,
                 const Rect& sourceRect) {
  transferRect(destination, destinationRect, source, sourceRect, TransferMode{},
               destination.bounds());
}

}  // namespace glimmer
