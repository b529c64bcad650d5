#pragma once

#include "core/graphics/region.h"
#include "core/transitions/effects/shapes/shape_frame.h"

namespace glimmer {

// The quarter clocks 88 to 91: a hand pivots on a corner and its end runs along the two edges
// that do not touch the pivot, (H + W) / N pixels per frame.
bool isQuarterClockEffect(int effect);
Region quarterClockRegion(int effect, const ShapeFrame& frame);

}  // namespace glimmer
