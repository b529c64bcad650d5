#pragma once

#include <windows.h>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"

namespace glimmer {

// Draws `part` of the picture (clipped to it) with the part's top left corner at `at`; the
// picture's alpha is not used.
void drawBitmapPart(HDC context, Point at, const Bitmap32& picture, const Rect& part);

// Draws the whole picture with its top left corner at `topLeft`.
void drawBitmap(HDC context, Point topLeft, const Bitmap32& picture);

}  // namespace glimmer
