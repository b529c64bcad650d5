#pragma once

#include <cstdint>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"

namespace glimmer {

// How a transfer turns source pixels into destination pixels.
struct TransferMode {
  DrawMode drawMode = DrawMode::Opaque;
  std::uint8_t masterAlpha = 255;
  StretchFilter filter = StretchFilter::Nearest;
};

// The draw settings a bitmap carries, as a transfer mode.
TransferMode transferModeOf(const Bitmap32& source);

// Draws sourceRect of source onto destinationRect of destination, stretching when the sizes
// differ, and writes only pixels that lie inside window (the caller's clip).
//
// Each destination pixel takes the source position of its centre,
//   s = sourceLeft + (d - destinationLeft + 0.5) * sourceWidth / destinationWidth,
// and is left untouched when that position falls outside sourceRect or outside source. Linear
// filtering interpolates the four pixels around s - 0.5 with 8-bit weights, taps clamped to the
// part of sourceRect inside source. Empty rectangles (right <= left or bottom <= top) draw
// nothing; there is no mirroring. source and destination may be the same bitmap.
void transferRect(Bitmap32& destination, const Rect& destinationRect, const Bitmap32& source,
                  const Rect& sourceRect, const TransferMode& mode, const Rect& window);

// Intersection of two rectangles; empty results come back as they fall (check isEmpty()).
constexpr Rect intersectRects(const Rect& a, const Rect& b) {
  return {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
          a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
}

}  // namespace glimmer
