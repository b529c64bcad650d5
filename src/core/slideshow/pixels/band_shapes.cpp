#include "core/slideshow/pixels/band_shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace glimmer {

namespace {

Rect normalized(const Rect& rect) {
  return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
          std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
}

// First column whose centre is at or right of x.
int firstColumnFrom(double x) {
  const double column = std::ceil(x - 0.5);
  return static_cast<int>(std::clamp(column, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

void rectSpans(const BandRect& shape, int y, std::vector<Span>& spans) {
  const Rect rect = normalized(shape.rect);
  if (y >= rect.top && y < rect.bottom) spans.push_back({rect.left, rect.right});
}

void ellipseSpans(const BandEllipse& shape, int y, std::vector<Span>& spans) {
  const Rect box = normalized(shape.box);
  const double radiusX = (static_cast<double>(box.right) - box.left) / 2;
  const double radiusY = (static_cast<double>(box.bottom) - box.top) / 2;
  if (radiusX <= 0 || radiusY <= 0) return;
  const double centreX = (static_cast<double>(box.left) + box.right) / 2;
  const double centreY = (static_cast<double>(box.top) + box.bottom) / 2;
  const double offsetY = (y + 0.5 - centreY) / radiusY;
  const double squared = 1.0 - offsetY * offsetY;
  if (squared <= 0) return;
  const double halfWidth = radiusX * std::sqrt(squared);
  spans.push_back({firstColumnFrom(centreX - halfWidth), firstColumnFrom(centreX + halfWidth)});
}

void polygonSpans(const BandPolygon& shape, int y, std::vector<Span>& spans) {
  const double sampleY = y + 0.5;
  std::array<double, 4> crossings{};
  std::size_t count = 0;
  const auto& corners = shape.corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    Point low = corners[i];
    Point high = corners[(i + 1) % corners.size()];
    if (low.y == high.y) continue;
    // The same edge seen from either neighbour must give the same crossing, so always walk it
    // from its upper end.
    if (low.y > high.y) std::swap(low, high);
    if (sampleY < low.y || sampleY >= high.y) continue;
    const double t = (sampleY - low.y) / (static_cast<double>(high.y) - low.y);
    crossings[count++] = low.x + t * (static_cast<double>(high.x) - low.x);
  }
  // At most four crossings: an insertion sort, which also keeps optimised GCC 12 from a false
  // out-of-bounds warning inside std::sort.
  for (std::size_t i = 1; i < count; ++i) {
    for (std::size_t j = i; j > 0 && crossings[j] < crossings[j - 1]; --j) {
      std::swap(crossings[j], crossings[j - 1]);
    }
  }
  for (std::size_t i = 0; i + 1 < count; i += 2) {
    spans.push_back({firstColumnFrom(crossings[i]), firstColumnFrom(crossings[i + 1])});
  }
}

}  // namespace

RowRange rowRangeOf(const BandShape& shape) {
  if (const auto* rect = std::get_if<BandRect>(&shape)) {
    const Rect r = normalized(rect->rect);
    return {r.top, r.bottom};
  }
  if (const auto* ellipse = std::get_if<BandEllipse>(&shape)) {
    const Rect r = normalized(ellipse->box);
    return {r.top, r.bottom};
  }
  const auto& corners = std::get<BandPolygon>(shape).corners;
  const auto [lowest, highest] = std::ranges::minmax_element(
      corners, [](const Point& a, const Point& b) { return a.y < b.y; });
  return {lowest->y, highest->y};
}

void appendRowSpans(const BandShape& shape, int y, std::vector<Span>& spans) {
  std::visit(
      [&](const auto& concrete) {
        using Shape = std::decay_t<decltype(concrete)>;
        if constexpr (std::is_same_v<Shape, BandRect>) {
          rectSpans(concrete, y, spans);
        } else if constexpr (std::is_same_v<Shape, BandEllipse>) {
          ellipseSpans(concrete, y, spans);
        } else {
          polygonSpans(concrete, y, spans);
        }
      },
      shape);
}

}  // namespace glimmer
