#pragma once

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"

namespace glimmer {

// The drawing operations on 32-bit bitmaps. Draws honour the source's draw mode: Opaque copies
// the pixels, Blend mixes them by per-pixel alpha times the source's master alpha.

// Mixes one source pixel over one destination pixel; the single place the blend rounding lives.
Pixel32 blendPixel(Pixel32 destination, Pixel32 source, std::uint8_t masterAlpha);

void clearBitmap(Bitmap32& bitmap, Pixel32 color);
void setAllAlphaOpaque(Bitmap32& bitmap);

// Draws the whole of source with its top-left corner at `at`, clipped to the destination.
void drawBitmap(Bitmap32& destination, Point at, const Bitmap32& source);

// Draws sourceRect of source stretched onto destinationRect, with the source's stretch filter.
void drawBitmapStretched(Bitmap32& destination, const Rect& destinationRect,
                         const Bitmap32& source, const Rect& sourceRect);

}  // namespace glimmer
