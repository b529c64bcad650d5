#pragma once

#include <windows.h>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"

namespace glimmer {

// Draws the whole picture with its top left corner at `topLeft` (its alpha is not used).
void drawBitmap(HDC context, Point topLeft, const Bitmap32& picture);

}  // namespace glimmer
