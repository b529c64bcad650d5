#include "core/transitions/effects/shapes/triangle_grid.h"

#include <cmath>
#include <utility>
#include <vector>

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

// Unites neighbours pairwise, so that each union works on regions of similar size instead of
// adding small pieces to an ever larger one.
Region uniteInPairs(std::vector<Region> regions) {
  if (regions.empty()) return {};
  while (regions.size() > 1) {
    std::vector<Region> next;
    next.reserve((regions.size() + 1) / 2);
    for (std::size_t k = 0; k + 1 < regions.size(); k += 2) {
      next.push_back(std::move(regions[k]) | regions[k + 1]);
    }
    if (regions.size() % 2 == 1) next.push_back(std::move(regions.back()));
    regions = std::move(next);
  }
  return std::move(regions.front());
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
  // All grid triangles have the same legs: each is the first one moved to its grid point, which
  // gives the same pixels as scanning it there. The triangle at (0, 0) that the effect adds
  // before the grid is the grid's own first triangle.
  const Region first = Tri({0, 0}, {0, sy}, {sx, 0});
  std::vector<Region> rows;
  for (int b = 0; b <= kGridDivisions; ++b) {
    std::vector<Region> row;
    for (int a = 0; a <= kGridDivisions; ++a) {
      row.push_back(first);
      row.back().offset(gridLine(a, f.w), gridLine(b, f.h));
    }
    rows.push_back(uniteInPairs(std::move(row)));
  }
  return uniteInPairs(std::move(rows));
}

}  // namespace glimmer
