#pragma once

#include "core/graphics/region.h"
#include "core/transitions/effects/shapes/shape_frame.h"

namespace glimmer {

// The effects of one blade about the centre: Clock (83), Clock Counter-Clockwise (84) and
// Chaos Star (85).
bool isClockEffect(int effect);
Region clockRegion(int effect, const ShapeFrame& frame);

}  // namespace glimmer
