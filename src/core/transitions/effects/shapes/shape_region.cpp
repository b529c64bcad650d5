/*
 * Passes an effect number to the family whose predicate accepts it and returns that family's
 * region for the frame.
 */
#include "core/transitions/effects/shapes/shape_region.h"

#include "core/transitions/effects/shapes/blade_regions.h"
#include "core/transitions/effects/shapes/clock_regions.h"
#include "core/transitions/effects/shapes/corner_regions.h"
#include "core/transitions/effects/shapes/quarter_clock_regions.h"
#include "core/transitions/effects/shapes/triangle_grid.h"

namespace glimmer {

Region ShapeRegion(int effect, const ShapeFrame& frame) {
  // The four predicates accept disjoint numbers, so their order does not affect the result: 92 is
  // a corner effect, 93 a blade.
  if (isCornerEffect(effect)) return cornerRegion(effect, frame);
  if (isBladeEffect(effect)) return bladeRegion(effect, frame);
  if (isClockEffect(effect)) return clockRegion(effect, frame);
  if (isQuarterClockEffect(effect)) return quarterClockRegion(effect, frame);
  if (effect == kTrianglesEffect) return triangleGridRegion(frame);
  return {};
}

}  // namespace glimmer
