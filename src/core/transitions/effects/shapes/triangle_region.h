#pragma once

#include "core/graphics/rect.h"
#include "core/graphics/region.h"

namespace glimmer {

// The triangle region through p1, p2 and p3, closed back to p1 and filled by the winding rule.
// A triangle without area is the empty region.
Region Tri(Point p1, Point p2, Point p3);

}  // namespace glimmer
