#pragma once

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"

namespace glimmer {

// Whole-picture composing in one pass: the same pixels as an opaque copy of a background into
// destination followed by drawBitmap(destination, {0, 0}, source), but row by row, so each
// destination row is still in the cache when the source is drawn over it. Frames that blend two
// whole pictures thus cost one pass over memory instead of two. Everything is clipped to the
// destination; parts of it outside the background or the source keep what they had.

// destination := under (opaque, whatever its draw mode), then source drawn over it.
void composeOver(Bitmap32& destination, const Bitmap32& under, const Bitmap32& source);

// destination := color everywhere, then source drawn over it.
void composeOverColor(Bitmap32& destination, Pixel32 color, const Bitmap32& source);

// The same within area of the destination only (clipped to it), the pictures standing at the
// same coordinates: what the whole composing gives there, nothing written outside it.
void composeOver(Bitmap32& destination, const Rect& area, const Bitmap32& under,
                 const Bitmap32& source);
void composeOverColor(Bitmap32& destination, const Rect& area, Pixel32 color,
                      const Bitmap32& source);

}  // namespace glimmer
