#include "core/transitions/effects/lines/line_bands.h"

#include <algorithm>
#include <cstdint>

#include "core/transitions/effects/pieces/effect_arithmetic.h"

namespace glimmer {

namespace {

using Bands = std::vector<FoldSpec>;

struct Sizes {
  int w;
  int h;
  int n;
  double dw;
  double dh;
  double dn;
};

FoldSpec band(double x, double y, int bandWidth, int bandHeight, double dx, double dy, int steps) {
  return {x, y, bandWidth, bandHeight, dx, dy, steps};
}

int times(int a, int b) {
  return saturateToInt(std::int64_t{a} * b);
}
int plusOne(int a) {
  return saturateToInt(std::int64_t{a} + 1);
}

// A local step count of 0 (pictures under two or four pixels, or N under 4 for the downloads)
// would make the bands infinitely wide and fast; one step keeps the effect finite and lets its
// single frame uncover what it can before the final copy.
int localCount(int candidate) {
  return std::max(candidate, 1);
}

// 43 to 46: half-cell bands with their own step count M.
Bands halfCells(const Sizes& s, int effect) {
  const bool vertical = effect == 43 || effect == 45;
  const int m = localCount(std::min(s.n, (vertical ? s.w : s.h) / 2));
  const double len = vertical ? s.dw : s.dh;
  const double d = len / m;
  const int half = ceilToInt(d / 2);
  const bool back = effect == 45 || effect == 46;
  // The band coming back starts a whole picture beyond the far edge and is a pixel wider.
  const double farStart = back ? 2 * len : len;
  const int farExtent = back ? -ceilToInt(d / 2 + 1) : -half;
  const int farSteps = back ? times(2, m) : m;
  if (vertical) {
    return {band(0, 0, half, s.h, d, 0, m), band(farStart, 0, farExtent, s.h, -d, 0, farSteps)};
  }
  return {band(0, 0, s.w, half, 0, d, m), band(0, farStart, s.w, farExtent, 0, -d, farSteps)};
}

// Where an odd or even strip starts and how it travels.
struct StripStart {
  int startInPictures;  // 0, 1, 2 or -1 picture lengths
  bool forward;         // rightward or downward
};

struct StripPlan {
  StripStart odd;
  StripStart even;
};

StripPlan stripPlan(int effect) {
  // 47 to 51 run along rows, 52 to 56 the same along columns.
  switch ((effect - 47) % 5) {
    case 0:
      return {{0, true}, {-1, true}};  // from left / up
    case 1:
      return {{1, false}, {2, false}};  // from right / bottom
    case 2:
      return {{0, true}, {2, false}};  // left / up, and back
    case 3:
      return {{1, false}, {-1, true}};  // right / bottom, and back
    default:
      return {{0, true}, {1, false}};  // both sides
  }
}

int stripSteps(const Sizes& s, const StripStart& start) {
  // A second sweep (start a picture length away) takes twice as long; a band starting on the
  // far edge with a negative extent needs one step more to reach the near edge.
  const bool secondSweep = start.startInPictures == -1 || start.startInPictures == 2;
  const int steps = secondSweep ? times(2, s.n) : s.n;
  return start.forward ? steps : plusOne(steps);
}

// 47 to 56: thirty-two strips, each uncovered by a band of its own.
Bands strips(const Sizes& s, int effect) {
  const bool rows = effect <= 51;
  const StripPlan plan = stripPlan(effect);
  const double len = rows ? s.dw : s.dh;
  const int thick = ceilToInt((rows ? s.dh : s.dw) / 32);
  const int reach = ceilToInt(len / s.dn);
  const double d = len / s.dn;
  Bands out;
  for (int k = 1; k <= 32; ++k) {
    const StripStart& start = k % 2 == 1 ? plan.odd : plan.even;
    const double along = start.startInPictures * len;
    const double across = static_cast<double>(times(thick, k - 1));
    const int extent = start.forward ? reach : -reach;
    const double move = start.forward ? d : -d;
    const int steps = stripSteps(s, start);
    out.push_back(rows ? band(along, across, extent, thick, move, 0, steps)
                       : band(across, along, thick, extent, 0, move, steps));
  }
  return out;
}

// 57 to 60: a column band and a row band from the named corner's sides, then two bands back
// from the opposite sides. M comes from the height for all four.
Bands crossLines(const Sizes& s, int effect) {
  const int m = localCount(std::min(s.n, s.h / 2));
  const double w = s.dw, h = s.dh;
  const double dx = w / m, dy = h / m;
  const int halfX = ceilToInt(dx / 2), halfY = ceilToInt(dy / 2);
  const int backX = ceilToInt(dx / 2 + 1), backY = ceilToInt(dy / 2 + 1);
  const int m2 = times(2, m);
  const bool fromLeft = effect == 57 || effect == 58;
  const bool fromUp = effect == 58 || effect == 60;
  Bands out;
  out.push_back(fromLeft ? band(0, 0, halfX, s.h, dx, 0, m)
                         : band(w - 1, 0, -halfX, s.h, -dx, 0, m));
  out.push_back(fromUp ? band(0, 0, s.w, halfY, 0, dy, m) : band(0, h - 1, s.w, -halfY, 0, -dy, m));
  out.push_back(fromUp ? band(0, 2 * h, s.w, -backY, 0, -dy, m2)
                       : band(0, -h - 1, s.w, backY, 0, dy, m2));
  out.push_back(fromLeft ? band(2 * w, 0, -backX, s.h, -dx, 0, m2)
                         : band(-w - 1, 0, backX, s.h, dx, 0, m2));
  return out;
}

// 61 and 62: tenth after tenth in a serpentine, S steps per sweep.
Bands sweeps(const Sizes& s, bool columns) {
  const int sweep = std::max(4, s.n / 3);
  const double len = columns ? s.dh : s.dw;
  const int across = columns ? s.w : s.h;
  const int thick = ceilToInt((columns ? s.dw : s.dh) / 10);
  const double d = len / sweep;
  const int reach = ceilToInt(d);
  Bands out;
  for (int k = 1; k <= 10; ++k) {
    const double side = rnd(static_cast<double>(std::int64_t{k - 1} * across) / 10);
    const int steps = times(sweep, k);
    if (k % 2 == 1) {
      const double start = -static_cast<double>(k - 1) * len;
      out.push_back(columns ? band(side, start, thick, reach, 0, d, steps)
                            : band(start, side, reach, thick, d, 0, steps));
    } else {
      const double start = static_cast<double>(k) * len;
      out.push_back(columns ? band(side, start, thick, -reach, 0, -d, plusOne(steps))
                            : band(start, side, -reach, thick, -d, 0, plusOne(steps)));
    }
  }
  return out;
}

// 63 and 64: four passes, each uncovering the next quarter of every cell.
Bands downloads(const Sizes& s, bool fromLeft) {
  const int m = localCount(std::min(s.n / 4, s.h / 4));
  const double len = fromLeft ? s.dw : s.dh;
  const double d = len / m;
  const int b = ceilToInt(d / 4);
  Bands out;
  for (int j = 0; j <= 3; ++j) {
    const double start = static_cast<double>(j) * b - j * len;
    const int steps = times(j + 1, m);
    out.push_back(fromLeft ? band(start, 0, b, s.h, d, 0, steps)
                           : band(0, start, s.w, b, 0, d, steps));
  }
  return out;
}

}  // namespace

std::vector<FoldSpec> MakeLineBands(int effect, int width, int height, int n) {
  const int w = std::max(width, 0);
  const int h = std::max(height, 0);
  const int steps = std::max(n, 1);
  const Sizes s{w, h, steps, double(w), double(h), double(steps)};
  if (effect >= 43 && effect <= 46) return halfCells(s, effect);
  if (effect >= 47 && effect <= 56) return strips(s, effect);
  if (effect >= 57 && effect <= 60) return crossLines(s, effect);
  if (effect == 61 || effect == 62) return sweeps(s, effect == 61);
  if (effect == 63 || effect == 64) return downloads(s, effect == 63);
  return {};
}

}  // namespace glimmer
