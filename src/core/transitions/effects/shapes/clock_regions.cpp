#include "core/transitions/effects/shapes/clock_regions.h"

#include <cmath>
#include <numbers>

#include "core/transitions/effects/shapes/triangle_region.h"

namespace glimmer {
namespace {

// The quarter of the turn frame i falls in, 0 to 3. The bounds N/4, N/2 and 3N/4 are compared
// in double precision: they need not be whole frames.
int quarterOf(const ShapeFrame& f) {
  const auto i = static_cast<double>(f.i);
  const double n = f.n;
  if (i <= n / 4) return 0;
  if (i <= n / 2) return 1;
  if (i <= 3 * n / 4) return 2;
  return 3;
}

// How far the blade's end has run along the edge of its quarter: ceil(4 (i - start) length / N).
int reachInQuarter(const ShapeFrame& f, int quarter, int length) {
  const double start = quarter * static_cast<double>(f.n) / 4;
  return ceilToInt(4 * (static_cast<double>(f.i) - start) * length / f.n);
}

// The blade runs along the top, right, bottom and left edges in turn.
Region clockwise(const ShapeFrame& f) {
  const Point z = f.centre();
  const int quarter = quarterOf(f);
  const int reach = reachInQuarter(f, quarter, quarter % 2 == 0 ? f.w : f.h);
  switch (quarter) {
    case 0:
      return Tri({0, 0}, z, {reach, 0});
    case 1:
      return Tri({f.w, 0}, z, {f.w, reach});
    case 2:
      return Tri({f.w, f.h}, z, {f.w - reach, f.h});
    default:
      return Tri({0, f.h}, z, {0, f.h - reach});
  }
}

// The blade runs along the left, bottom, right and top edges in turn.
Region counterClockwise(const ShapeFrame& f) {
  const Point z = f.centre();
  const int quarter = quarterOf(f);
  const int reach = reachInQuarter(f, quarter, quarter % 2 == 0 ? f.h : f.w);
  switch (quarter) {
    case 0:
      return Tri({0, 0}, z, {0, reach});
    case 1:
      return Tri({0, f.h}, z, {reach, f.h});
    case 2:
      return Tri({f.w, f.h}, z, {f.w, f.h - reach});
    default:
      return Tri({f.w, 0}, z, {f.w - reach, 0});
  }
}

// Both outer points sit W div 2 below the top, not H div 2, and the horizontal radius grows
// with H, the vertical one with W: the star's wedges land off the centre on purpose.
Point chaosStarPoint(const ShapeFrame& f, double angle) {
  const double horizontalRadius = static_cast<double>(f.i * f.h) / f.n;
  const double verticalRadius = static_cast<double>(f.i * f.w) / f.n;
  return {rnd(std::cos(angle) * horizontalRadius) + f.w / 2,
          rnd(std::sin(angle) * verticalRadius) + f.w / 2};
}

// The angle advances by one radian per frame.
Region chaosStar(const ShapeFrame& f) {
  const auto angle = static_cast<double>(f.i);
  return Tri(f.centre(), chaosStarPoint(f, angle), chaosStarPoint(f, angle + std::numbers::pi / 2));
}

}  // namespace

bool isClockEffect(int effect) {
  return effect >= 83 && effect <= 85;
}

Region clockRegion(int effect, const ShapeFrame& frame) {
  switch (effect) {
    case 83:
      return clockwise(frame);
    case 84:
      return counterClockwise(frame);
    case 85:
      return chaosStar(frame);
    default:
      return {};
  }
}

}  // namespace glimmer
