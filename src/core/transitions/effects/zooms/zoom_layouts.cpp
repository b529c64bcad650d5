#include "core/transitions/effects/zooms/zoom_layouts.h"

#include <algorithm>

namespace glimmer {
namespace {

struct ZoomFrame {
  double w, h, n;
  int hw, hh;
  Rect whole;
};

// One piece that grows or stretches the whole picture: start corner and size, edge movements.
ZoomStart whole(const ZoomFrame& f, double x, double y, double startWidth, double startHeight,
                double dLeft, double dTop, double dRight, double dBottom) {
  return {x,
          y,
          static_cast<int>(startWidth),
          static_cast<int>(startHeight),
          dLeft,
          dTop,
          dRight,
          dBottom,
          f.whole,
          static_cast<int>(f.n)};
}

std::vector<ZoomStart> singlePiece(int effect, const ZoomFrame& f) {
  const double w = f.w;
  const double h = f.h;
  const double n = f.n;
  switch (effect) {
    case 103:  // Zoom In: out of the centre
      return {whole(f, f.hw, f.hh, 0, 0, -(w / 2) / n, -(h / 2) / n, (w / 2) / n, (h / 2) / n)};
    case 104:  // Zoom From Up Left
      return {whole(f, 0, 0, 0, 0, 0, 0, w / n, h / n)};
    case 105:  // Zoom From Up Right
      return {whole(f, w, 0, 0, 0, -w / n, 0, 0, h / n)};
    case 106:  // Zoom From Bottom Left
      return {whole(f, 0, h, 0, 0, 0, -h / n, w / n, 0)};
    case 107:  // Zoom From Bottom Right
      return {whole(f, w, h, 0, 0, -w / n, -h / n, 0, 0)};
    case 108:  // Zoom From Left
      return {whole(f, 0, 0, 0, h, 0, 0, w / n, 0)};
    case 109:  // Zoom From Up
      return {whole(f, 0, 0, w, 0, 0, 0, 0, h / n)};
    case 110:  // Zoom From Right
      return {whole(f, w, 0, 0, h, -w / n, 0, 0, 0)};
    case 111:  // Zoom From Bottom
      return {whole(f, 0, h, w, 0, 0, -h / n, 0, 0)};
    default:
      return {};
  }
}

// 112 and 113: the two halves stretch in from opposite edges and meet in the middle.
std::vector<ZoomStart> doorHalves(int effect, const ZoomFrame& f) {
  const int width = static_cast<int>(f.w);
  const int height = static_cast<int>(f.h);
  const int steps = static_cast<int>(f.n);
  if (effect == 112) {
    const double move = (f.w / f.n) / 2;
    return {{0, 0, 0, height, 0, 0, move, 0, {0, 0, f.hw, height}, steps},
            {f.w, 0, 0, height, -move, 0, 0, 0, {f.hw, 0, width, height}, steps}};
  }
  const double move = (f.h / f.n) / 2;
  return {{0, 0, width, 0, 0, 0, 0, move, {0, 0, width, f.hh}, steps},
          {0, f.h, width, 0, 0, -move, 0, 0, {0, f.hh, width, height}, steps}};
}

// 114: each quarter grows out of its own centre.
std::vector<ZoomStart> quarters(const ZoomFrame& f) {
  const int width = static_cast<int>(f.w);
  const int height = static_cast<int>(f.h);
  const double dx = (f.w / 4) / f.n;
  const double dy = (f.h / 4) / f.n;
  const int qw = width / 4;
  const int qh = height / 4;
  const auto quarter = [&](int x, int y, Rect source) {
    return ZoomStart{static_cast<double>(x), static_cast<double>(y), 0, 0, -dx, -dy, dx, dy, source,
                     static_cast<int>(f.n)};
  };
  return {quarter(qw, qh, {0, 0, f.hw, f.hh}), quarter(f.hw + qw, qh, {f.hw, 0, width, f.hh}),
          quarter(qw, f.hh + qh, {0, f.hh, f.hw, height}),
          quarter(f.hw + qw, f.hh + qh, {f.hw, f.hh, width, height})};
}

}  // namespace

std::vector<ZoomStart> MakeZoomPieces(int effect, int width, int height, int n) {
  const ZoomFrame f{static_cast<double>(width),
                    static_cast<double>(height),
                    static_cast<double>(std::max(n, 1)),
                    width / 2,
                    height / 2,
                    Rect{0, 0, width, height}};
  if (effect == 112 || effect == 113) return doorHalves(effect, f);
  if (effect == 114) return quarters(f);
  return singlePiece(effect, f);
}

}  // namespace glimmer
