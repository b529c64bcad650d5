#include "core/transitions/effects/shapes/triangle_grid.h"

#include <cmath>

#include "core/transitions/effects/shapes/triangle_region.h"

namespace glimmer {
namespace {

constexpr int kGridDivisions = 6;

int gridLine(int index, int length) {
  return static_cast<int>(std::int64_t{index} * length / kGridDivisions);
}

// ceil((i * length / Cn) / 3)
int legLength(const ShapeFrame& f, int length) {
  const double grown = static_cast<double>(f.i * length) / trianglesCn(f.n);
  return ceilToInt(grown / 3);
}

}  // namespace

int trianglesCn(int n) {
  return ceilToInt(static_cast<double>(n) / 2);
}

std::int64_t trianglesCounter(std::int64_t i, int n) {
  return i > trianglesCn(n) ? std::int64_t{n} + 1 : i;
}

Region triangleGridRegion(const ShapeFrame& f) {
  const int sx = legLength(f, f.w);
  const int sy = legLength(f, f.h);
  Region region = Tri({0, 0}, {0, sy}, {sx, 0});
  for (int a = 0; a <= kGridDivisions; ++a) {
    const int x = gridLine(a, f.w);
    for (int b = 0; b <= kGridDivisions; ++b) {
      const int y = gridLine(b, f.h);
      region |= Tri({x, y}, {x, y + sy}, {x + sx, y});
    }
  }
  return region;
}

}  // namespace glimmer
