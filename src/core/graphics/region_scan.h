#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/graphics/rect.h"
#include "core/graphics/region.h"

namespace glimmer {

// Scan conversion of the curved and polygonal region shapes into disjoint rectangles, one
// pixel row at a time, sampling every pixel at its centre (see docs/regions.md).

// The rectangle (already in order) rounded by a corner ellipse width x height, both at least 0;
// corner sizes beyond the rectangle are reduced to it.
std::vector<Rect> scanRoundRect(const Rect& rect, std::int64_t cornerWidth,
                                std::int64_t cornerHeight);

std::vector<Rect> scanPolygon(std::span<const Point> points, PolygonFillMode mode);

}  // namespace glimmer
