#pragma once

#include "core/graphics/region.h"
#include "core/transitions/effects/shapes/shape_frame.h"

namespace glimmer {

// The effects of several blades that grow at once: the propellers 81 and 82 about the centre,
// Window Washer (86) from two corners and Diamond Out (93) from the centre.
bool isBladeEffect(int effect);
Region bladeRegion(int effect, const ShapeFrame& frame);

}  // namespace glimmer
