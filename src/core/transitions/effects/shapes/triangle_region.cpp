/*
 * Builds a filled triangle region by handing the polygon builder an outline whose fourth point
 * repeats the first.
 */
#include "core/transitions/effects/shapes/triangle_region.h"

#include <array>

namespace glimmer {

Region Tri(Point p1, Point p2, Point p3) {
  const std::array<Point, 4> outline{p1, p2, p3, p1};
  return Region::polygon(outline, PolygonFillMode::Winding);
}

}  // namespace glimmer
