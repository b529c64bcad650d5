/*
 * Compares two ways of painting a list of coloured shapes in which later bands cover earlier ones.
 * The first test fixes by hand which pixels each shape covers, using the plain in-order painter.
 * The second then takes that painter as the reference for the one that works from the last band
 * back.
 */
#include "core/slideshow/pixels/band_painter.h"

#include <gtest/gtest.h>

#include <random>

#include "slideshow/bitmap_fixtures.h"

namespace glimmer {
namespace {

TEST(BandShapes, CoverPixelCentres) {
  Bitmap32 bitmap(8, 8);
  // A pixel is painted when its centre lies inside the shape. The triangle's slanted edge is x + y
  // = 4, so in row 0 the centre (2.5, 0.5) is in and (3.5, 0.5), exactly on the edge, is out.
  // Repeating the last corner makes a triangle of the four-point polygon.
  const Band bands[] = {
      {BandRect{{6, 7, 2, 5}}, 1},  // inverted: rows 5-6, columns 2-5
      {BandPolygon{{Point{0, 0}, Point{4, 0}, Point{0, 4}, Point{0, 4}}}, 2},  // triangle
      {BandEllipse{{4, 0, 8, 4}}, 3},
  };
  paintBandsInOrder(bitmap, 8, 8, bands);
  EXPECT_EQ(test::pixelsOf(bitmap), test::pixelsOf(test::bitmapOf({
                                        {2, 2, 2, 0, 0, 3, 3, 0},
                                        {2, 2, 0, 0, 3, 3, 3, 3},
                                        {2, 0, 0, 0, 3, 3, 3, 3},
                                        {0, 0, 0, 0, 0, 3, 3, 0},
                                        {0, 0, 0, 0, 0, 0, 0, 0},
                                        {0, 0, 1, 1, 1, 1, 0, 0},
                                        {0, 0, 1, 1, 1, 1, 0, 0},
                                        {0, 0, 0, 0, 0, 0, 0, 0},
                                    })));
}

// Painting each pixel once from the last band back must give exactly the picture of painting
// every band in order, whatever the shapes, overlaps and clipping.
TEST(BandPainter, LastOnTopMatchesPaintingInOrder) {
  std::mt19937 random(20240601);
  // The range reaches past the painted area on all sides, and box corners may come out inverted.
  std::uniform_int_distribution<int> coordinate(-20, 80);
  for (int round = 0; round < 200; ++round) {
    std::vector<Band> bands;
    const int count = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < count; ++i) {
      const Rect box{coordinate(random), coordinate(random), coordinate(random),
                     coordinate(random)};
      // Colours start at 1 and differ within a round, so a wrong top band or an unpainted pixel,
      // which stays 0, shows up.
      const auto color = static_cast<Pixel32>(i + 1);
      switch (random() % 3) {
        case 0:
          bands.push_back({BandRect{box}, color});
          break;
        case 1:
          bands.push_back({BandEllipse{box}, color});
          break;
        default: {
          // With two random coordinates the outline may be concave or cross itself.
          const BandPolygon polygon{
              {Point{box.left, box.top}, Point{coordinate(random), box.bottom},
               Point{box.right, coordinate(random)}, Point{box.right, box.bottom}}};
          bands.push_back({polygon, color});
        }
      }
    }
    // The bitmaps are larger than the 60 x 45 area, so painting past the limit by only one painter
    // also fails the comparison.
    Bitmap32 inOrder(64, 48), lastOnTop(64, 48);
    paintBandsInOrder(inOrder, 60, 45, bands);
    paintBandsLastOnTop(lastOnTop, 60, 45, bands);
    ASSERT_EQ(test::pixelsOf(inOrder), test::pixelsOf(lastOnTop)) << "round " << round;
  }
}

}  // namespace
}  // namespace glimmer
