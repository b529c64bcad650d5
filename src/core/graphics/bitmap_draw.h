#pragma once

#include "core/graphics/bitmap32.h"
#include "core/graphics/blend_rule.h"  // blendPixel: the one blend rule of all draws
#include "core/graphics/rect.h"

namespace glimmer {

// The drawing operations on 32-bit bitmaps. Draws honour the source's draw mode: Opaque copies
// the pixels, Blend mixes them by per-pixel alpha times the source's master alpha (blendPixel).
// Every operation clips to both bitmaps; no rectangle, however large or far off, reads or
// writes outside them.

void clearBitmap(Bitmap32& bitmap, Pixel32 color);
void setAllAlphaOpaque(Bitmap32& bitmap);

// Draws the whole of source with its top-left corner at `at`, clipped to the destination.
void drawBitmap(Bitmap32& destination, Point at, const Bitmap32& source);

// Draws sourceRect of source stretched onto destinationRect, with the source's stretch filter.
// A destination pixel whose centre maps outside sourceRect or outside source stays untouched.
void drawBitmapStretched(Bitmap32& destination, const Rect& destinationRect, const Bitmap32& source,
                         const Rect& sourceRect);

// The plain surface copy: sourceRect of source onto destinationRect of destination as an opaque
// copy whatever the source's draw mode, stretching by nearest pixel when the sizes differ.
void surfaceCopy(Bitmap32& destination, const Rect& destinationRect, const Bitmap32& source,
                 const Rect& sourceRect);

}  // namespace glimmer
