#pragma once

#include <cstdint>

#include "core/graphics/region.h"
#include "core/transitions/effects/shapes/shape_frame.h"

namespace glimmer {

// Triangles (87): a 7 x 7 grid of right triangles, one at every grid point of sixths of the
// picture, grows until the legs reach about a third of the picture.
inline constexpr int kTrianglesEffect = 87;

// Cn = ceil(N / 2): the frame counter at which the grid is nearly closed.
int trianglesCn(int n);
// The counter of the frame about to be drawn: past Cn it jumps to N + 1, so that frame is the
// last one.
std::int64_t trianglesCounter(std::int64_t i, int n);
Region triangleGridRegion(const ShapeFrame& frame);

}  // namespace glimmer
