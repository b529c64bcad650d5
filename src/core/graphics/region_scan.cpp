#include "core/graphics/region_scan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace glimmer {
namespace {

__extension__ typedef __int128 Wide;

// Input coordinates are pulled into this range first so that the exact products below fit in
// 128 bits; the plane the regions live in is far smaller anyway.
constexpr std::int64_t kCoordinateLimit = std::int64_t{1} << 30;
constexpr std::int64_t kPlane = Region::kRegionExtent;

std::int64_t clampCoordinate(std::int64_t value) {
  return std::clamp(value, -kCoordinateLimit, kCoordinateLimit);
}

Wide floorDivide(Wide numerator, Wide denominator) {  // denominator > 0
  Wide quotient = numerator / denominator;
  if (numerator % denominator != 0 && numerator < 0) --quotient;
  return quotient;
}

Wide ceilDivide(Wide numerator, Wide denominator) {
  return -floorDivide(-numerator, denominator);
}

std::uint64_t integerSquareRoot(std::uint64_t value) {
  auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(value)));
  while (root * root > value) --root;
  while ((root + 1) * (root + 1) <= value) ++root;
  return root;
}

struct Span {
  std::int64_t left;
  std::int64_t right;
  bool operator==(const Span&) const = default;
};

// Collects rows of spans top to bottom; equal neighbouring rows become one band.
class BandBuilder {
 public:
  void addRow(std::int64_t y, const std::vector<Span>& spans) {
    clipAndMerge(spans, merged_);
    if (open_ && y == bandBottom_ && merged_ == current_) {
      ++bandBottom_;
      return;
    }
    flush();
    // Swapping keeps both buffers' capacity, so rows cost no allocation once they have grown.
    current_.swap(merged_);
    bandTop_ = y;
    bandBottom_ = y + 1;
    open_ = true;
  }

  std::vector<Rect> finish() {
    flush();
    return std::move(rects_);
  }

 private:
  static void clipAndMerge(const std::vector<Span>& spans, std::vector<Span>& merged) {
    merged.clear();
    for (Span span : spans) {
      span.left = std::max(span.left, -kPlane);
      span.right = std::min(span.right, kPlane);
      if (span.left >= span.right) continue;
      if (!merged.empty() && span.left <= merged.back().right) {
        merged.back().right = std::max(merged.back().right, span.right);
      } else {
        merged.push_back(span);
      }
    }
  }

  void flush() {
    if (!open_) return;
    for (const Span& span : current_) {
      rects_.push_back({static_cast<int>(span.left), static_cast<int>(bandTop_),
                        static_cast<int>(span.right), static_cast<int>(bandBottom_)});
    }
    open_ = false;
  }

  std::vector<Span> current_;
  std::vector<Span> merged_;
  std::int64_t bandTop_ = 0;
  std::int64_t bandBottom_ = 0;
  bool open_ = false;
  std::vector<Rect> rects_;
};

// Pixel span of a row of the rounded rectangle, in doubled coordinates so that every centre
// (x + 0.5) and every corner-ellipse centre (left + w / 2) is an integer.
Span roundRectRow(std::int64_t y, std::int64_t left, std::int64_t top, std::int64_t right,
                  std::int64_t bottom, std::int64_t w, std::int64_t h) {
  const std::int64_t centreY = 2 * y + 1;
  const std::int64_t upperCorner = 2 * top + h;
  const std::int64_t lowerCorner = 2 * bottom - h;
  if (centreY >= upperCorner && centreY <= lowerCorner) return {left, right};
  const std::int64_t dy = centreY < upperCorner ? centreY - upperCorner : centreY - lowerCorner;
  // A centre (X, dy) relative to the corner ellipse's centre is inside when
  // X^2 / w^2 + dy^2 / h^2 <= 1 (semi-axes doubled to w and h).
  const Wide hh = Wide{h} * h;
  const Wide limit = Wide{w} * w * (hh - Wide{dy} * dy) / hh;
  const auto reach =
      static_cast<std::int64_t>(integerSquareRoot(static_cast<std::uint64_t>(limit)));
  const Wide first = ceilDivide(Wide{2} * left + w - reach - 1, 2);
  const Wide last = floorDivide(Wide{2} * right - w + reach - 1, 2);
  return {static_cast<std::int64_t>(first), static_cast<std::int64_t>(last) + 1};
}

struct Edge {
  std::int64_t x0, y0, x1, y1;  // y0 < y1
  int direction;                // +1 when the outline runs downwards
};

struct Crossing {
  std::int64_t boundary;  // first pixel column whose centre lies right of the crossing
  int direction;
};

// Below this bound every product of the crossing formula fits in 64 bits, which spares the much
// slower 128-bit division.
constexpr std::int64_t kNarrowCoordinateLimit = std::int64_t{1} << 28;

std::int64_t ceilDivideNarrow(std::int64_t numerator, std::int64_t denominator) {  // > 0
  std::int64_t quotient = numerator / denominator;
  if (numerator % denominator != 0 && numerator > 0) ++quotient;
  return quotient;
}

// Column c is the first whose centre c + 0.5 is at or right of the crossing x:
// c = ceil(x - 0.5), computed exactly with x = x0 + (y + 0.5 - y0) (x1 - x0) / (y1 - y0).
std::int64_t crossingBoundary(const Edge& edge, std::int64_t centreY, bool narrow) {
  const std::int64_t span = edge.y1 - edge.y0;
  if (narrow) {
    const std::int64_t numerator =
        (2 * edge.x0 - 1) * span + (centreY - 2 * edge.y0) * (edge.x1 - edge.x0);
    return ceilDivideNarrow(numerator, 2 * span);
  }
  const Wide numerator =
      (Wide{2} * edge.x0 - 1) * span + Wide{centreY - 2 * edge.y0} * (edge.x1 - edge.x0);
  return static_cast<std::int64_t>(ceilDivide(numerator, Wide{2} * span));
}

void polygonRow(std::int64_t y, const std::vector<Edge>& edges, PolygonFillMode mode, bool narrow,
                std::vector<Crossing>& crossings, std::vector<Span>& spans) {
  crossings.clear();
  spans.clear();
  const std::int64_t centreY = 2 * y + 1;
  for (const Edge& edge : edges) {
    if (centreY < 2 * edge.y0 || centreY > 2 * edge.y1) continue;
    crossings.push_back({crossingBoundary(edge, centreY, narrow), edge.direction});
  }
  std::sort(crossings.begin(), crossings.end(),
            [](const Crossing& a, const Crossing& b) { return a.boundary < b.boundary; });
  int winding = 0;
  for (std::size_t i = 0; i < crossings.size(); ++i) {
    const int before = winding;
    winding = mode == PolygonFillMode::Alternate ? winding ^ 1 : winding + crossings[i].direction;
    if (before == 0 && winding != 0) spans.push_back({crossings[i].boundary, 0});
    if (before != 0 && winding == 0) spans.back().right = crossings[i].boundary;
  }
}

}  // namespace

std::vector<Rect> scanRoundRect(const Rect& rect, std::int64_t cornerWidth,
                                std::int64_t cornerHeight) {
  const std::int64_t left = clampCoordinate(rect.left);
  const std::int64_t top = clampCoordinate(rect.top);
  const std::int64_t right = clampCoordinate(rect.right);
  const std::int64_t bottom = clampCoordinate(rect.bottom);
  if (right <= left || bottom <= top) return {};
  const std::int64_t w = std::clamp<std::int64_t>(cornerWidth, 0, right - left);
  const std::int64_t h = std::clamp<std::int64_t>(cornerHeight, 0, bottom - top);
  BandBuilder bands;
  const std::int64_t firstRow = std::max(top, -kPlane);
  const std::int64_t endRow = std::min(bottom, kPlane);
  for (std::int64_t y = firstRow; y < endRow; ++y) {
    if (w == 0 || h == 0) {
      bands.addRow(y, {{left, right}});
    } else {
      bands.addRow(y, {roundRectRow(y, left, top, right, bottom, w, h)});
    }
  }
  return bands.finish();
}

std::vector<Rect> scanPolygon(std::span<const Point> points, PolygonFillMode mode) {
  std::vector<Edge> edges;
  std::int64_t top = kCoordinateLimit;
  std::int64_t bottom = -kCoordinateLimit;
  bool narrow = true;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % points.size()];
    const std::int64_t ax = clampCoordinate(a.x), ay = clampCoordinate(a.y);
    const std::int64_t bx = clampCoordinate(b.x), by = clampCoordinate(b.y);
    narrow = narrow && std::max({std::abs(ax), std::abs(ay), std::abs(bx), std::abs(by)}) <
                           kNarrowCoordinateLimit;
    top = std::min(top, ay);
    bottom = std::max(bottom, ay);
    if (ay == by) continue;
    edges.push_back(ay < by ? Edge{ax, ay, bx, by, 1} : Edge{bx, by, ax, ay, -1});
  }
  if (edges.empty()) return {};
  BandBuilder bands;
  std::vector<Crossing> crossings;
  std::vector<Span> spans;
  const std::int64_t firstRow = std::max(top, -kPlane);
  const std::int64_t endRow = std::min(bottom, kPlane);
  for (std::int64_t y = firstRow; y < endRow; ++y) {
    polygonRow(y, edges, mode, narrow, crossings, spans);
    bands.addRow(y, spans);
  }
  return bands.finish();
}

}  // namespace glimmer
