#pragma once

#include <cstdint>

#include "core/graphics/bitmap32.h"

namespace glimmer {

// Blends the overlay onto the target at its natural size where the position code places it.
// The overlay is switched to blend mode and stays so.
void DrawOverlay(Bitmap32& target, Bitmap32& overlay, std::int32_t code, std::int32_t marginX,
                 std::int32_t marginY);

}  // namespace glimmer
