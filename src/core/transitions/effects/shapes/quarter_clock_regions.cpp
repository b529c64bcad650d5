#include "core/transitions/effects/shapes/quarter_clock_regions.h"

#include "core/transitions/effects/shapes/triangle_region.h"

namespace glimmer {
namespace {

enum class HandPhase { FirstEdge, PassingCorner, SecondEdge };

// Where the hand's end is in frame i: k is the distance run so far, along the first edge
// (firstEdge long) up to its far corner, then along the second. reachOnSecond is how far it
// has come along the second edge.
struct HandPosition {
  HandPhase phase;
  int k;
  int reachOnSecond;
};

HandPosition handPosition(const ShapeFrame& f, int firstEdge) {
  const std::int64_t perimeter = std::int64_t{f.h} + f.w;
  const double run = static_cast<double>(perimeter * f.i) / f.n;
  const int k = ceilToInt(run);
  const int kBefore = f.ceilOverN(perimeter * (f.i - 1));
  if (k <= firstEdge) return {HandPhase::FirstEdge, k, 0};
  // The frame in which the end passes the far corner paints the whole first triangle.
  if (kBefore <= firstEdge) return {HandPhase::PassingCorner, k, 0};
  return {HandPhase::SecondEdge, k, ceilToInt(run - firstEdge)};
}

// Pivot bottom left; the top edge, then the right edge.
Region toBottomRight(const ShapeFrame& f) {
  const HandPosition hand = handPosition(f, f.w);
  switch (hand.phase) {
    case HandPhase::FirstEdge:
      return Tri({0, 0}, {0, f.h}, {hand.k, 0});
    case HandPhase::PassingCorner:
      return Tri({0, 0}, {0, f.h}, {f.w, 0});
    default:
      return Tri({f.w, 0}, {0, f.h}, {f.w, hand.reachOnSecond});
  }
}

// Pivot bottom left; the right edge upwards, then the top edge leftwards.
Region toUpLeft1(const ShapeFrame& f) {
  const HandPosition hand = handPosition(f, f.h);
  switch (hand.phase) {
    case HandPhase::FirstEdge:
      return Tri({f.w, f.h}, {0, f.h}, {f.w, f.h - hand.k});
    case HandPhase::PassingCorner:
      return Tri({0, f.h}, {f.w, f.h}, {f.w, 0});
    default:
      return Tri({f.w, 0}, {0, f.h}, {f.w - hand.reachOnSecond, 0});
  }
}

// Pivot top right; the bottom edge leftwards, then the left edge upwards.
Region toUpLeft2(const ShapeFrame& f) {
  const HandPosition hand = handPosition(f, f.w);
  switch (hand.phase) {
    case HandPhase::FirstEdge:
      return Tri({f.w, f.h}, {f.w, 0}, {f.w - hand.k, f.h});
    case HandPhase::PassingCorner:
      return Tri({f.w, f.h}, {f.w, 0}, {0, f.h});
    default:
      return Tri({0, f.h}, {f.w, 0}, {0, f.h - hand.reachOnSecond});
  }
}

// Pivot top right; the left edge downwards, then the bottom edge rightwards.
Region toBottomLeft(const ShapeFrame& f) {
  const HandPosition hand = handPosition(f, f.h);
  switch (hand.phase) {
    case HandPhase::FirstEdge:
      return Tri({0, 0}, {f.w, 0}, {0, hand.k});
    case HandPhase::PassingCorner:
      return Tri({f.w, 0}, {0, 0}, {0, f.h});
    default:
      return Tri({0, f.h}, {f.w, 0}, {hand.reachOnSecond, f.h});
  }
}

}  // namespace

bool isQuarterClockEffect(int effect) {
  return effect >= 88 && effect <= 91;
}

Region quarterClockRegion(int effect, const ShapeFrame& frame) {
  switch (effect) {
    case 88:
      return toBottomRight(frame);
    case 89:
      return toUpLeft1(frame);
    case 90:
      return toUpLeft2(frame);
    case 91:
      return toBottomLeft(frame);
    default:
      return {};
  }
}

}  // namespace glimmer
