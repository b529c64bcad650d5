#pragma once

#include <cstdint>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"

namespace glimmer {

// Position codes of overlays (logo, caption): 0 top left, 1 top right, 2 top centre,
// 3 bottom left, 4 bottom right, 5 bottom centre, anything else centre.
//
// Where an object of objectWidth x objectHeight lands on a target of targetWidth x targetHeight.
// Margins push inwards from the edge the object sits at and shift a centred axis right or down.
// Results beyond the 32-bit range (huge margins from a package) are held at its limits.
Rect placeByPositionCode(int targetWidth, int targetHeight, int objectWidth, int objectHeight,
                         std::int32_t code, std::int32_t marginX, std::int32_t marginY);

// The rectangle of the overlay's size on the target by the position code.
Rect PlaceRect(const Bitmap32& target, const Bitmap32& overlay, std::int32_t code,
               std::int32_t marginX, std::int32_t marginY);

}  // namespace glimmer
