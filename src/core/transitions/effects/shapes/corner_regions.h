#pragma once

#include "core/graphics/region.h"
#include "core/transitions/effects/shapes/shape_frame.h"

namespace glimmer {

// The effects whose triangles grow from the picture's corners along its edges: the diagonal
// unfolds 77 to 80, Diamond In (92) and the two corner pairs 94 and 95.
bool isCornerEffect(int effect);
Region cornerRegion(int effect, const ShapeFrame& frame);

}  // namespace glimmer
