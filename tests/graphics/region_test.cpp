/*
 * Builds regions from shapes, set operators and moves, then compares them with hand-drawn text
 * masks, with regions built by another route, or with single points and boxes. Rectangles are
 * half-open throughout: {1, 1, 3, 2} covers columns 1 and 2 of row 1 and nothing else. A mask
 * comparison sees only the area it is asked for, so tests that need the full extent also look at
 * the bounding box or compare whole regions with ==.
 */
#include "core/graphics/region.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "graphics_test_support.h"

namespace glimmer {
namespace {

using test::Mask;
using test::maskOf;

struct ShapeCase {
  const char* name;
  Region region;
  Mask expected;
};

TEST(Region, SmallShapesCoverTheHandMadeMasks) {
  // Both polygon masks follow from testing pixel centres. In the triangle, row 0 keeps columns 0
  // to 2, because the centre of column 3 lies exactly on the slanted side (3.5 + 0.5 = 4) and a
  // right-hand edge is left out. The peak is only 1.75 to 2.25 wide at the middle of row 0, which
  // holds no centre, so that row is empty.
  const Point triangle[] = {{0, 0}, {0, 4}, {4, 0}};
  const Point peak[] = {{2, 0}, {4, 4}, {0, 4}};
  const ShapeCase cases[] = {
      {"rectangle", Region::rectangle({1, 1, 3, 2}), {"....", ".##.", "....", "...."}},
      {"swapped rectangle", Region::rectangle({3, 2, 1, 1}), {"....", ".##.", "....", "...."}},
      {"ellipse 4x4", Region::ellipse({0, 0, 4, 4}), {".##.", "####", "####", ".##."}},
      {"ellipse 5x3", Region::ellipse({0, 0, 5, 3}), {".###.", "#####", ".###."}},
      {"ellipse 8x6",
       Region::ellipse({0, 0, 8, 6}),
       {"..####..", ".######.", "########", "########", ".######.", "..####.."}},
      {"ellipse 1x1", Region::ellipse({1, 1, 2, 2}), {"...", ".#.", "..."}},
      {"round rect 6x4, corner 4x4",
       Region::roundRect({0, 0, 6, 4}, 4, 4),
       {".####.", "######", "######", ".####."}},
      {"round rect 8x6, corner 4x4",
       Region::roundRect({0, 0, 8, 6}, 4, 4),
       {".######.", "########", "########", "########", "########", ".######."}},
      {"triangle", Region::polygon(triangle), {"###.", "##..", "#...", "...."}},
      {"peak", Region::polygon(peak), {"....", ".##.", ".##.", "####"}},
  };
  for (const ShapeCase& c : cases) {
    // The mask sets the size of the compared area, so it needs at least one row, and rows of equal
    // length.
    const int width = static_cast<int>(c.expected[0].size());
    const int height = static_cast<int>(c.expected.size());
    EXPECT_EQ(maskOf(c.region, width, height), c.expected) << c.name;
  }
}

TEST(Region, RoundRectCornersAreReducedToTheRectangle) {
  // The box is 17 wide and 9 high, so a 17 by 9 corner is already the full ellipse. Larger corners
  // are reduced to that size, a negative corner counts like its positive twin, and a zero on
  // either axis leaves square corners.
  const Rect box{-3, 2, 14, 11};
  EXPECT_EQ(Region::roundRect(box, 17, 9), Region::ellipse(box));
  EXPECT_EQ(Region::roundRect(box, 1000, 1000), Region::ellipse(box));
  EXPECT_EQ(Region::roundRect(box, -1000, -1000), Region::ellipse(box));
  EXPECT_EQ(Region::roundRect(box, 0, 5), Region::rectangle(box));
  EXPECT_EQ(Region::roundRect(box, 6, 0), Region::rectangle(box));
  // Every curved shape lies within its rectangle and is symmetric in both axes.
  for (int corner : {2, 5, 8, 17}) {
    const Region shape = Region::roundRect(box, corner, corner);
    EXPECT_EQ(shape.boundingBox(), box) << corner;
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        const bool inside = shape.contains({x, y});
        // The right and bottom edges are exclusive, hence the -1: column -3 is mirrored to -3 + 14
        // - 1 + 3 = 13, the last column inside the box.
        EXPECT_EQ(inside, shape.contains({box.left + box.right - 1 - x, y})) << x << "," << y;
        EXPECT_EQ(inside, shape.contains({x, box.top + box.bottom - 1 - y})) << x << "," << y;
      }
    }
  }
}

TEST(Region, FillModesDifferOnlyWhereTheOutlineOverlapsItself) {
  // An outer square and an inner one traced the same way round, joined by a there-and-back cut.
  const Point nested[] = {{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0},
                          {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}};
  // A point in the inner square is enclosed twice: an even count puts it outside under Alternate,
  // while two turns in the same direction add up to a non-zero winding. The cut is walked once
  // each way and cancels out.
  EXPECT_EQ(maskOf(Region::polygon(nested, PolygonFillMode::Alternate), 6, 6),
            (Mask{"######", "######", "##..##", "##..##", "######", "######"}));
  EXPECT_EQ(Region::polygon(nested, PolygonFillMode::Winding), Region::rectangle({0, 0, 6, 6}));

  const Point twice[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {4, 0}, {4, 4}, {0, 4}};
  // Tracing the same square twice gives every inner point a count of two, so nothing is left under
  // Alternate.
  EXPECT_TRUE(Region::polygon(twice, PolygonFillMode::Alternate).isEmpty());
  EXPECT_EQ(Region::polygon(twice, PolygonFillMode::Winding), Region::rectangle({0, 0, 4, 4}));
}

TEST(Region, DegenerateShapesAreEmpty) {
  // Too few points, no height and no width: each outline encloses no area.
  const Point line[] = {{0, 0}, {5, 5}};
  const Point flat[] = {{0, 2}, {5, 2}, {9, 2}};
  const Point thin[] = {{0, 0}, {0, 5}, {0, 9}};
  const Region shapes[] = {Region(),
                           Region::rectangle({2, 2, 2, 9}),
                           Region::ellipse({0, 0, 0, 5}),
                           Region::roundRect({0, 0, 5, 0}, 3, 3),
                           Region::polygon(std::span<const Point>{}),
                           Region::polygon(line),
                           Region::polygon(flat),
                           Region::polygon(thin)};
  for (const Region& shape : shapes) {
    EXPECT_TRUE(shape.isEmpty());
    // An empty region forgets where it was: {2, 2, 2, 9} yields the default box, not a zero-width
    // one at column 2.
    EXPECT_EQ(shape.boundingBox(), (Rect{}));
    EXPECT_TRUE(shape.rects().empty());
  }
}

TEST(Region, AlgebraOfTwoOverlappingSquares) {
  const Region a = Region::rectangle({0, 0, 3, 3});
  const Region b = Region::rectangle({1, 1, 4, 4});
  struct Case {
    const char* name;
    Region result;
    Mask expected;
    Rect box;
  };
  // The box must be tight around what remains. The symmetric difference has a hole in the middle
  // yet still spans all four columns, and the difference keeps the whole box of a, since row 0 and
  // column 0 survive.
  const Case cases[] = {
      {"union", a | b, {"###.", "####", "####", ".###"}, {0, 0, 4, 4}},
      {"intersection", a & b, {"....", ".##.", ".##.", "...."}, {1, 1, 3, 3}},
      {"symmetric difference", a ^ b, {"###.", "#..#", "#..#", ".###"}, {0, 0, 4, 4}},
      {"difference", a - b, {"###.", "#...", "#...", "...."}, {0, 0, 3, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(maskOf(c.result, 4, 4), c.expected) << c.name;
    EXPECT_EQ(c.result.boundingBox(), c.box) << c.name;
  }
  EXPECT_TRUE((a ^ a).isEmpty());
  EXPECT_EQ(a ^ Region(), a);
}

TEST(Region, RectsAreDisjointAndCoverTheRegion) {
  // Cutting the centre out of the ellipse leaves rows with two separate runs, so one rectangle per
  // row cannot describe it.
  const Region shape = Region::ellipse({0, 0, 9, 7}) ^ Region::rectangle({3, 2, 6, 5});
  Region rebuilt;
  int area = 0;
  for (const Rect& rect : shape.rects()) {
    // This has to come before the union below; afterwards the rectangle would always overlap
    // itself.
    EXPECT_TRUE((rebuilt & Region::rectangle(rect)).isEmpty());
    rebuilt |= Region::rectangle(rect);
    area += rect.width() * rect.height();
  }
  EXPECT_EQ(rebuilt, shape);
  int counted = 0;
  for (const std::string& row : maskOf(shape, 9, 7)) {
    for (char c : row) counted += c == '#';
  }
  // Overlapping rectangles would count pixels twice and make the sum larger than the number of
  // marked pixels.
  EXPECT_EQ(area, counted);
}

TEST(Region, OffsetMovesEveryPixel) {
  Region shape = Region::ellipse({0, 0, 4, 4});
  shape.offset(10, -3);
  EXPECT_EQ(shape, Region::ellipse({10, -3, 14, 1}));
  // The sums no longer fit an int (10 + INT_MAX), so wrapped arithmetic could bring the shape back
  // into view; it must end up empty instead.
  shape.offset(INT_MAX, INT_MIN);
  EXPECT_TRUE(shape.isEmpty());
}

TEST(Region, HugeCoordinatesAreCutAtTheEdgeOfThePlane) {
  const int edge = Region::kRegionExtent;
  const Region rect = Region::rectangle({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
  EXPECT_EQ(rect.boundingBox(), (Rect{-edge, -edge, edge, edge}));
  const Region ellipse = Region::ellipse({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
  EXPECT_TRUE(ellipse.contains({0, 0}));
  // The curve has to come from the uncut rectangle. An ellipse fitted into the plane's own square
  // would miss this corner pixel, whereas the huge one covers it.
  EXPECT_TRUE(ellipse.contains({-edge, -edge}));
  const Point wide[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {0, INT_MAX}};
  const Region triangle = Region::polygon(wide, PolygonFillMode::Winding);
  EXPECT_TRUE(triangle.contains({0, 0}));
  EXPECT_EQ(triangle.boundingBox().top, -edge);
  // A rectangle wholly beyond the edge vanishes rather than being squeezed against it.
  const Region far = Region::rectangle({INT_MAX - 5, 0, INT_MAX, 5});
  EXPECT_TRUE(far.isEmpty());
}

}  // namespace
}  // namespace glimmer
