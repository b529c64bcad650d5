#pragma once

#include "core/graphics/region.h"
#include "core/transitions/effects/shapes/shape_frame.h"

namespace glimmer {

// The region through which frame i of a triangle region effect (77 to 95) paints the new
// picture; empty for any other number.
Region ShapeRegion(int effect, const ShapeFrame& frame);

}  // namespace glimmer
