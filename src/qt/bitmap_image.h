#pragma once

#include <QImage>

#include "core/graphics/bitmap32.h"

namespace glimmer {

// A QImage over the bitmap's own pixels, without a copy. Format_RGB32 keeps blue in the low byte
// as Bitmap32 does. Valid until the bitmap is resized or destroyed.
QImage imageViewOf(Bitmap32& bitmap);

// Copies the image onto the bitmap at (0, 0), clipped to both; parts of the bitmap the image does
// not reach keep their pixels. The copied pixels are opaque: a screen has no alpha.
void copyImageOnto(const QImage& image, Bitmap32& bitmap);

}  // namespace glimmer
