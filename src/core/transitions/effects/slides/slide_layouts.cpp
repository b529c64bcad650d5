/*
 * Turns an effect number into start offsets, movements per frame and step counts for the pieces of
 * a slide effect. MakeSlideLayout limits the sizes, puts the shared values into a Frame and hands
 * it to one helper, which appends to the layout in paint order. A slide's x and y are offsets from
 * the place of its region, so a piece has arrived when both reach 0. For incoming pieces the
 * movement is therefore the start distance divided by the steps: from -100 with N 20 it is 5 a
 * frame.
 */
#include "core/transitions/effects/slides/slide_layouts.h"

#include <algorithm>
#include <cstdint>

#include "core/transitions/effects/pieces/effect_arithmetic.h"

namespace glimmer {

namespace {

// Shared values of one effect's tables.
struct Frame {
  int w;
  int h;
  int n;
  double dw;  // W and H and N as doubles, for the tables' real divisions.
  double dh;
  double dn;
  // Rounded down: for W 101 the left half has 50 columns, and the right one, from hw to W, has 51.
  int hw;  // W div 2, H div 2
  int hh;
};

Rect whole(const Frame& f) {
  return {0, 0, f.w, f.h};
}

// Tenth k (1 to 10) of a length: [len*(k-1) div 10, len*k div 10).
int tenthStart(int length, int k) {
  // The 64-bit product cannot overflow for long sides. Length 25 gives starts 0, 2, 5, 7 and so
  // on; a tenth ends where the next starts, so no column is left out or shared.
  return saturateToInt(static_cast<std::int64_t>(length) * (k - 1) / 10);
}
int tenthEnd(int length, int k) {
  return tenthStart(length, k + 1);
}

Rect column(const Frame& f, int k) {
  return {tenthStart(f.w, k), 0, tenthEnd(f.w, k), f.h};
}
Rect row(const Frame& f, int k) {
  return {0, tenthStart(f.h, k), f.w, tenthEnd(f.h, k)};
}

// S(k): each later tenth needs N div 4 more steps.
int staggeredSteps(const Frame& f, int k) {
  // With N 40 the counts run 40, 50, 60 up to 130, matching the start distances of staggeredStart
  // at an unchanged speed.
  return saturateToInt(static_cast<std::int64_t>(k - 1) * (f.n / 4) + f.n);
}

// SlideSpec takes steps third; here it comes after the region so that the source can default to
// the new picture.
SlideSpec slide(double x, double y, double dx, double dy, Rect region, int steps,
                PieceSource source = PieceSource::New) {
  return {x, y, steps, dx, dy, region, source};
}

void addCornerSlide(const Frame& f, int effect, SlideLayout& out) {
  const double w = f.dw;
  const double h = f.dh;
  const double n = f.dn;
  struct Start {
    double x, y, dx, dy;
  };
  static constexpr int kCount = 8;
  const Start starts[kCount] = {
      {-w, -h, w / n, h / n}, {w, -h, -w / n, h / n}, {w, h, -w / n, -h / n},
      {-w, h, w / n, -h / n}, {-w, 0, w / n, 0},      {w, 0, -w / n, 0},
      {0, h, 0, -h / n},      {0, -h, 0, h / n},
  };
  // The table follows effect numbers 1 to 8; any other number would index outside it, so the
  // caller checks the range first.
  const Start& s = starts[effect - 1];
  out.slides.push_back(slide(s.x, s.y, s.dx, s.dy, whole(f), f.n));
}

void addDoors(const Frame& f, int effect, SlideLayout& out) {
  const double half = f.dw / (2 * f.dn);
  const Rect left{0, 0, f.hw, f.h};
  const Rect right{f.hw, 0, f.w, f.h};
  if (effect == 9) {
    out.slides.push_back(slide(-f.hw, 0, half, 0, left, f.n));
    out.slides.push_back(slide(f.hw, 0, -half, 0, right, f.n));
    return;
  }
  // Door Open: the old halves move out while two bands uncover the new picture from the middle.
  out.slides.push_back(slide(rnd(half), 0, -half, 0, left, f.n, PieceSource::Old));
  // With W 100 and N 10 this half starts at -5 and moves 5 a frame, so ten moves take it to 45,
  // nearly its full width of 50.
  out.slides.push_back(slide(rnd(-half), 0, half, 0, right, f.n, PieceSource::Old));
  const int bandWidth = ceilToInt(half);
  out.bands.push_back({static_cast<double>(f.hw - 1), 0, bandWidth, f.h, half, 0, f.n});
  out.bands.push_back({static_cast<double>(f.hw + 1), 0, -bandWidth, f.h, -half, 0, f.n + 1});
}

void addQuarters(const Frame& f, int effect, SlideLayout& out) {
  const double qx = f.dw / (2 * f.dn);
  const double qy = f.dh / (2 * f.dn);
  const Rect topLeft{0, 0, f.hw, f.hh};
  const Rect topRight{f.hw, 0, f.w, f.hh};
  const Rect bottomLeft{0, f.hh, f.hw, f.h};
  const Rect bottomRight{f.hw, f.hh, f.w, f.h};
  if (effect == 11) {
    out.slides.push_back(slide(-f.hw, -f.hh, qx, qy, topLeft, f.n));
    out.slides.push_back(slide(f.hw, -f.hh, -qx, qy, topRight, f.n));
    out.slides.push_back(slide(-f.hw, f.hh, qx, -qy, bottomLeft, f.n));
    out.slides.push_back(slide(f.hw, f.hh, -qx, -qy, bottomRight, f.n));
    return;
  }
  // Effect 12 brings each quarter in along one axis, from left, top, bottom and right, where
  // effect 11 moves all four diagonally.
  out.slides.push_back(slide(-f.hw, 0, qx, 0, topLeft, f.n));
  out.slides.push_back(slide(0, -f.hh, 0, qy, topRight, f.n));
  out.slides.push_back(slide(0, f.hh, 0, -qy, bottomLeft, f.n));
  out.slides.push_back(slide(f.hw, 0, -qx, 0, bottomRight, f.n));
}

void addJaws(const Frame& f, bool vertical, SlideLayout& out) {
  // The odd tenths are made first, then the even ones.
  for (int parity = 1; parity >= 0; --parity) {
    // Odd tenths start before their place and move forward; even ones start after it and move
    // back, so neighbours close like teeth.
    const double sign = parity == 1 ? 1.0 : -1.0;
    for (int k = 2 - parity; k <= 10; k += 2) {
      if (vertical) {
        out.slides.push_back(slide(0, -sign * f.dh, 0, sign * f.dh / f.dn, column(f, k), f.n));
      } else {
        out.slides.push_back(slide(-sign * f.dw, 0, sign * f.dw / f.dn, 0, row(f, k), f.n));
      }
    }
  }
}

// Start of staggered piece k: a further quarter of the length away for each k.
int staggeredStart(double length, int k) {
  // For length 100 the starts are -100, -125, -150 and so on. With N 40 the speed is 2.5, so piece
  // 2 needs 125 / 2.5 = 50 steps, which is what staggeredSteps gives.
  return rnd(0.75 * length * (k - 1) - k * length);
}
int staggeredFarStart(double length, int j) {
  // The mirror image of staggeredStart: for length 100 piece 2 starts at 200 - 75 = 125.
  return rnd(length * j - 0.75 * length * (j - 1));
}

void addStaggered(const Frame& f, bool columns, SlideLayout& out) {
  for (int k = 1; k <= 10; ++k) {
    if (columns) {
      out.slides.push_back(
          slide(0, staggeredStart(f.dh, k), 0, f.dh / f.dn, column(f, k), staggeredSteps(f, k)));
    } else {
      out.slides.push_back(
          slide(staggeredStart(f.dw, k), 0, f.dw / f.dn, 0, row(f, k), staggeredSteps(f, k)));
    }
  }
}

void addTwoParts(const Frame& f, int effect, SlideLayout& out) {
  if (effect == 17) {
    out.slides.push_back(slide(0, -f.dh, 0, f.dh / f.dn, {0, 0, f.hw, f.h}, f.n));
    out.slides.push_back(slide(0, f.dh, 0, -f.dh / f.dn, {f.hw, 0, f.w, f.h}, f.n));
    return;
  }
  out.slides.push_back(slide(-f.dw, 0, f.dw / f.dn, 0, {0, 0, f.w, f.hh}, f.n));
  out.slides.push_back(slide(f.dw, 0, -f.dw / f.dn, 0, {0, f.hh, f.w, f.h}, f.n));
}

// 19 and 20: the two slides of each tenth meet on a diagonal.
void addDiagonalPairs(const Frame& f, bool fromSides, SlideLayout& out) {
  const double length = fromSides ? f.dw : f.dh;
  const double step = length / f.dn;
  for (int k = 1; k <= 10; ++k) {
    // The near slide gets a tenth shorter for each k: for length 100 it reaches 100, 90, 80 and so
    // on down to 10.
    const int reach = rnd(length - 0.1 * (k - 1) * length);
    const int start = staggeredStart(length, k);
    if (fromSides) {
      const Rect tenth = row(f, k);
      out.slides.push_back(
          slide(start, 0, step, 0, {0, tenth.top, reach, tenth.bottom}, staggeredSteps(f, k)));
    } else {
      const Rect tenth = column(f, k);
      out.slides.push_back(
          slide(0, start, 0, step, {tenth.left, 0, tenth.right, reach}, staggeredSteps(f, k)));
    }
  }
  // This run goes from the last tenth back to the first. For length 100, j = 9 fills tenth 2 from
  // 90 on, where the first run's reach for k = 2 ended.
  for (int j = 1; j <= 10; ++j) {
    const int start = staggeredFarStart(length, j);
    if (fromSides) {
      const Rect tenth = row(f, 11 - j);
      const Rect region{rnd(0.1 * j * length), tenth.top, f.w, tenth.bottom};
      out.slides.push_back(slide(start, 0, -step, 0, region, staggeredSteps(f, j)));
    } else {
      // The lower slide begins one row above the upper slide's end; for pictures under five
      // rows that row would be -1, which TSlide::Init cuts back to the picture.
      const Rect tenth = column(f, 11 - j);
      const Rect region{tenth.left, rnd(0.1 * j * length) - 1, tenth.right, f.h};
      out.slides.push_back(slide(0, start, 0, -step, region, staggeredSteps(f, j)));
    }
  }
}

void addBlinds(const Frame& f, bool right, SlideLayout& out) {
  const double sign = right ? 1.0 : -1.0;
  // A blind travels only the width of one tenth, rounded up to whole pixels, so all ten move
  // together and finish within the same N steps.
  const int start = ceilToInt(f.dw / 10);
  for (int k = 1; k <= 10; ++k) {
    out.slides.push_back(slide(-sign * start, 0, sign * (f.dw / 10) / f.dn, 0, column(f, k), f.n));
  }
}

}  // namespace

SlideLayout MakeSlideLayout(int effect, int width, int height, int n) {
  const int w = std::max(width, 0);
  const int h = std::max(height, 0);
  // At least one step keeps the divisions by dn in the helpers away from zero.
  const int steps = std::max(n, 1);
  const Frame f{w, h, steps, double(w), double(h), double(steps), w / 2, h / 2};
  SlideLayout out;
  if (effect >= 1 && effect <= 8) {
    addCornerSlide(f, effect, out);
  } else if (effect == 9 || effect == 10) {
    addDoors(f, effect, out);
  } else if (effect == 11 || effect == 12) {
    addQuarters(f, effect, out);
  } else if (effect == 13 || effect == 15) {
    addJaws(f, effect == 13, out);
  } else if (effect == 14 || effect == 16) {
    addStaggered(f, effect == 14, out);
  } else if (effect == 17 || effect == 18) {
    addTwoParts(f, effect, out);
  } else if (effect == 19 || effect == 20) {
    addDiagonalPairs(f, effect == 19, out);
  } else if (effect == 21 || effect == 22) {
    addBlinds(f, effect == 21, out);
  }
  return out;
}

}  // namespace glimmer
