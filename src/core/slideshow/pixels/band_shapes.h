#pragma once

#include <array>
#include <variant>
#include <vector>

#include "core/graphics/rect.h"

namespace glimmer {

// The outline-less shapes a gradient paints its bands with. Coverage is decided at pixel
// centres: a pixel belongs to a shape when its centre (x + 0.5, y + 0.5) lies inside, with left
// and top borders counted in and right and bottom borders out, so shapes sharing an edge never
// both take a pixel and never both leave one out.

// A rectangle; right and bottom are exclusive. An inverted rectangle is filled as its normal form.
struct BandRect {
  Rect rect;
};

// The ellipse inscribed in a box; an inverted box is used in its normal form.
struct BandEllipse {
  Rect box;
};

// A closed polygon of four corners (a repeated corner makes it a triangle), filled even-odd.
struct BandPolygon {
  std::array<Point, 4> corners;
};

using BandShape = std::variant<BandRect, BandEllipse, BandPolygon>;

// A run of columns [begin, end) on one row.
struct Span {
  int begin = 0;
  int end = 0;
  constexpr bool operator==(const Span&) const = default;
};

// The rows [top, bottom) outside which the shape has no pixels.
struct RowRange {
  int top = 0;
  int bottom = 0;
};

RowRange rowRangeOf(const BandShape& shape);

// Appends the column runs of row y covered by the shape (unclipped, possibly empty runs).
void appendRowSpans(const BandShape& shape, int y, std::vector<Span>& spans);

}  // namespace glimmer
