#pragma once

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"

namespace glimmer {

// Draws the whole picture scaled into `rect` of the target with linear filtering, blended by the
// picture's alpha and, when a mask is given, by the mask's blue byte stretched over `rect`
// (white shows the picture, black keeps the target). Outside `rect` the target is untouched.
// With resetAlpha the picture is made opaque first (the picture itself changes). Never throws:
// when the composed draw fails the picture is drawn straight onto the target instead.
void DrawScaledMasked(Bitmap32& picture, Bitmap32& target, const Rect& rect, bool resetAlpha,
                      Bitmap32* mask);

// DrawScaledMasked with resetAlpha for a picture whose every pixel is opaque already, without
// the pass over the picture that would make it so.
void DrawOpaqueScaledMasked(Bitmap32& picture, Bitmap32& target, const Rect& rect, Bitmap32* mask);

// The same for a picture that must stay as it is (a decoded picture kept for later draws): the
// picture is first drawn onto a transparent black bitmap of its size, so its transparent parts
// turn black when resetAlpha makes that copy opaque.
void DrawPictureScaledMasked(const Bitmap32& picture, Bitmap32& target, const Rect& rect,
                             bool resetAlpha, Bitmap32* mask);

}  // namespace glimmer
