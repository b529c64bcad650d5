/*
 * Describes unfold effects as narrow bands that travel over the picture and uncover what they
 * pass. MakeUnfoldBands limits the sizes, then either hands line effects on or fills a Sizes and
 * picks one table function. A band has a start corner, a size, a movement per frame and a step
 * count; a negative width or height extends it left or up from that corner. The order in the
 * returned list is the paint order.
 */
#include "core/transitions/effects/unfolds/unfold_bands.h"

#include <algorithm>
#include <cstdint>

#include "core/transitions/effects/lines/line_bands.h"
#include "core/transitions/effects/pieces/effect_arithmetic.h"

namespace glimmer {

namespace {

struct Sizes {
  int w;
  int h;
  int n;
  double dw;
  double dh;
  double dn;
};

using Bands = std::vector<FoldSpec>;

FoldSpec band(double x, double y, int bandWidth, int bandHeight, double dx, double dy, int steps) {
  return {x, y, bandWidth, bandHeight, dx, dy, steps};
}

// Widening to 64 bits before adding lets a step count near the int limit saturate instead of
// wrapping.
int plus(int a, int b) {
  return saturateToInt(std::int64_t{a} + b);
}
int times(int a, int b) {
  return saturateToInt(std::int64_t{a} * b);
}

// Edges, corners, both sides, middle, two parts: effects 23 to 32, 39 and 40.
Bands edgeBands(const Sizes& s, int effect) {
  const double w = s.dw, h = s.dh, n = s.dn;
  // Rounded up so that successive positions leave no gap: W 100 with N 30 moves 3.33 a frame under
  // a band 4 wide.
  const int cw = ceilToInt(w / n);
  const int ch = ceilToInt(h / n);
  const int n1 = plus(s.n, 1);
  switch (effect) {
    case 23:
      return {band(0, 0, cw, s.h, w / n, 0, s.n)};
    case 24:
      return {band(w, 0, -cw, s.h, -w / n, 0, n1)};
    case 25:
      return {band(0, 0, s.w, ch, 0, h / n, s.n)};
    case 26:
      return {band(0, h, s.w, -ch, 0, -h / n, n1)};
    case 27:
      // Two strips form an L whose corner runs down the diagonal. For a 100 x 100 picture and N
      // 10, after three moves the upright one covers x 30 to 40 above y 30, and the flat one
      // covers y 30 to 40 up to x 40. Cases 28 to 30 mirror this for the other corners.
      return {band(0, -h, cw, s.h, w / n, h / n, s.n),
              band(-w, 0, plus(s.w, cw), ch, w / n, h / n, s.n)};
    case 28:
      return {band(w, -h, -cw, s.h, -w / n, h / n, n1),
              band(2 * w, 0, -plus(s.w, cw), ch, -w / n, h / n, n1)};
    case 29:
      return {band(w, 2 * h, -cw, -s.h, -w / n, -h / n, n1),
              band(2 * w, h, -plus(s.w, cw), -ch, -w / n, -h / n, n1)};
    case 30:
      return {band(0, 2 * h, cw, -s.h, w / n, -h / n, n1),
              band(-w, h, plus(s.w, cw), -ch, w / n, -h / n, n1)};
    case 31: {
      const double d = w / (2 * n);
      return {band(0, 0, ceilToInt(d), s.h, d, 0, s.n), band(w, 0, -ceilToInt(d), s.h, -d, 0, n1)};
    }
    case 32: {
      const double d = (w / n) / 2;
      // An integer division, so W 101 gives 50 and both bands start from the same whole column.
      const double mid = s.w / 2;
      return {band(mid, 0, ceilToInt(d), s.h, d, 0, s.n),
              band(mid, 0, -ceilToInt(d), s.h, -d, 0, n1)};
    }
    case 39:
      return {band(0, 0, s.w / 2, ch, 0, h / n, s.n), band(s.w / 2, h, s.w, -ch, 0, -h / n, n1)};
    case 40:
      return {band(0, 0, cw, s.h / 2, w / n, 0, s.n), band(w, s.h / 2, -cw, s.h, -w / n, 0, n1)};
    default:
      return {};
  }
}

// 33: quarter-sized bands sliding in diagonally from outside each corner.
Bands cornerQuarters(const Sizes& s) {
  const double dx = (s.dw / 2) / s.dn;
  const double dy = (s.dh / 2) / s.dn;
  const int hw = s.w / 2, hh = s.h / 2;
  // The far bands extend back from here: with W 100 they start over 100 to 150, just outside, and
  // ten moves of 5 with N 10 put them over 50 to 100.
  const double farX = s.dw + hw, farY = s.dh + hh;
  const int n1 = plus(s.n, 1), n2 = plus(s.n, 2);
  return {band(-hw, -hh, hw, hh, dx, dy, n1), band(farX, farY, -hw, -hh, -dx, -dy, n1),
          band(farX, -hh, -hw, hh, -dx, dy, n2), band(-hw, farY, hw, -hh, dx, -dy, n2)};
}

// 34: each quadrant swept by its own band, turning clockwise.
Bands iris(const Sizes& s) {
  const double dx = (s.dw / 2) / s.dn;
  const double dy = (s.dh / 2) / s.dn;
  const int bandX = ceilToInt((s.dw / s.dn) / 2);
  const int bandY = ceilToInt((s.dh / s.dn) / 2);
  // Rounded up while the start s.w / 2 is rounded down, so for W 101 a band from 50 is 51 wide and
  // ends at the edge.
  const int halfW = ceilToInt(s.dw / 2);
  const int halfH = ceilToInt(s.dh / 2);
  const int n1 = plus(s.n, 1);
  return {band(0, 0, bandX, halfH, dx, 0, n1), band(s.w / 2, 0, halfW, bandY, 0, dy, n1),
          band(s.w, s.h / 2, bandX, halfH, -dx, 0, n1), band(0, s.h, halfW, bandY, 0, -dy, n1)};
}

// Start of tenth k: rnd((k-1)*len/10), the product taken in integers.
int tenthStart(int length, int k) {
  // Length 128 gives starts 0, 13, 26, 38; the band thickness, rounded up to 13, closes the gaps
  // that this rounding could leave.
  return rnd(static_cast<double>(std::int64_t{k - 1} * length) / 10);
}

// 35 to 38: one band per tenth.
Bands tenths(const Sizes& s, int effect) {
  const double w = s.dw, h = s.dh, n = s.dn;
  const int tenthW = ceilToInt(w / 10);
  const int tenthH = ceilToInt(h / 10);
  const int cw = ceilToInt(w / n);
  const int ch = ceilToInt(h / n);
  const int n1 = plus(s.n, 1);
  Bands out;
  for (int k = 1; k <= 10; ++k) {
    const bool odd = k % 2 == 1;
    // Extra steps for 36 and 38, where each tenth starts half a length further out. With length
    // 100 and N 10, tenth 3 starts at -100 and needs 20 steps of 10 to reach 100: 2 * 5 + 10.
    const int later = plus(times(k - 1, s.n / 2), s.n);
    switch (effect) {
      case 35:
        out.push_back(odd ? band(tenthStart(s.w, k), 0, tenthW, ch, 0, h / n, s.n)
                          : band(tenthStart(s.w, k), h, tenthW, -ch, 0, -h / n, n1));
        break;
      case 36:
        out.push_back(band(tenthStart(s.w, k), rnd(0.5 * h * (k - 1) - h * (k - 1)), tenthW, ch, 0,
                           h / n, later));
        break;
      case 37:
        out.push_back(odd ? band(0, tenthStart(s.h, k), cw, tenthH, w / n, 0, s.n)
                          : band(w, tenthStart(s.h, k), -cw, tenthH, -w / n, 0, n1));
        break;
      default:
        out.push_back(band(rnd(0.5 * w * (k - 1) - w * (k - 1)), tenthStart(s.h, k), cw, tenthH,
                           w / n, 0, later));
        break;
    }
  }
  return out;
}

int stretchedSteps(const Sizes& s, int k) {
  // With N 40 the counts are 40, 46, 52 and so on up to 94.
  return rnd((k - 1) * 0.15 * s.dn + s.dn);
}

int tenthOffset(int length, int tenth) {
  return saturateToInt(std::int64_t{tenth} * length / 10);
}

// 41 and 42: ten bands from one side, then ten from the other, each tenth further out.
Bands twoRuns(const Sizes& s, bool rows) {
  const double len = rows ? s.dw : s.dh;
  const int across = rows ? s.h : s.w;
  const double d = len / s.dn;
  const int thick = ceilToInt((rows ? s.dh : s.dw) / 10);
  // One more than the step, rounded up, so successive positions overlap: a step of 2.5 gives 4.
  const int reach = ceilToInt(d + 1);
  // The second run of 42 keeps the narrower band of the plain step.
  const int farReach = rows ? reach : ceilToInt(d);
  Bands out;
  for (int k = 1; k <= 10; ++k) {
    const double start = rnd(0.75 * len * (k - 1) - len * (k - 1));
    const double side = tenthOffset(across, k - 1);
    out.push_back(rows ? band(start, side, reach, thick, d, 0, stretchedSteps(s, k))
                       : band(side, start, thick, reach, 0, d, stretchedSteps(s, k)));
  }
  // The runs meet on a diagonal. For length 100 and N 40, k = 3 goes from -50 in 52 steps of 2.5
  // to 80; j = 9 serves the same tenth and goes from 300 in 88 steps back to 80.
  for (int j = 1; j <= 10; ++j) {
    const double start = rnd(len * j - 0.75 * len * (j - 1));
    const double side = tenthOffset(across, 11 - j);
    out.push_back(rows ? band(start, side, -farReach, thick, -d, 0, stretchedSteps(s, j))
                       : band(side, start, thick, -farReach, 0, -d, stretchedSteps(s, j)));
  }
  return out;
}

}  // namespace

std::vector<FoldSpec> MakeUnfoldBands(int effect, int width, int height, int n) {
  const int w = std::max(width, 0);
  const int h = std::max(height, 0);
  const int steps = std::max(n, 1);
  // This test comes first, so every number from 43 up goes to the line bands, with the sizes
  // already limited.
  if (effect >= 43) return MakeLineBands(effect, w, h, steps);
  const Sizes s{w, h, steps, double(w), double(h), double(steps)};
  if (effect == 33) return cornerQuarters(s);
  if (effect == 34) return iris(s);
  if (effect >= 35 && effect <= 38) return tenths(s, effect);
  if (effect == 41 || effect == 42) return twoRuns(s, effect == 41);
  // Takes all numbers left over; those without a case of their own end in its empty default.
  return edgeBands(s, effect);
}

}  // namespace glimmer
