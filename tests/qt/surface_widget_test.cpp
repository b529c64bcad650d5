#include "qt/surface_widget.h"

#include <gtest/gtest.h>

#include "core/graphics/bitmap32.h"
#include "qt/qt_test_support.h"

namespace glimmer::test {
namespace {

constexpr Pixel32 Opaque = 0xFF000000u;

Bitmap32 filled(int width, int height, Pixel32 color) {
  Bitmap32 picture(width, height);
  for (Pixel32& pixel : picture.pixels()) pixel = color;
  return picture;
}

class SurfaceWidgetTest : public testing::Test {
 protected:
  SurfaceWidgetTest() { surface_.resize(8, 6); }
  SurfaceWidget surface_;
};

// The rules of the in-memory surface are tested in tests/app/bitmap_window_surface_test.cpp;
// here, the widget's part: its colour, its size and its paints.
TEST_F(SurfaceWidgetTest, WindowColourShowsUntilSomethingIsPainted) {
  surface_.setFillColor(QColor(0x10, 0x20, 0x30));
  EXPECT_EQ(surface_.shown().pixel(5, 5), 0xFF102030u);
  surface_.copyRect({0, 0, 1, 1}, filled(1, 1, 0x00ABCDEFu), {0, 0, 1, 1});
  surface_.setFillColor(QColor(0x40, 0x50, 0x60));
  EXPECT_EQ(surface_.shown().pixel(5, 5), 0xFF102030u) << "a painted surface keeps its picture";
}

TEST_F(SurfaceWidgetTest, GrowingKeepsThePictureAndFillsTheNewPart) {
  surface_.copyRect({0, 0, 8, 6}, filled(8, 6, 0x00ABCDEFu), {0, 0, 8, 6});
  surface_.resize(10, 7);
  const Bitmap32& shown = surface_.shown();
  ASSERT_EQ(shown.width(), 10);
  ASSERT_EQ(shown.height(), 7);
  EXPECT_EQ(shown.pixel(7, 5), 0xFFABCDEFu);
  EXPECT_EQ(shown.pixel(9, 6), Opaque);
}

// Counts its paints, to tell an immediate repaint from one left to the event loop.
class CountingSurface : public SurfaceWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* event) override {
    ++paints;
    SurfaceWidget::paintEvent(event);
  }
};

TEST(SurfaceWidgetPaintTest, EachCopyIsPaintedBeforeTheCallReturns) {
  CountingSurface surface;
  surface.resize(8, 6);
  surface.show();
  ASSERT_TRUE(waitUntil([&] { return surface.paints > 0; }));
  const int before = surface.paints;
  surface.copyRect({0, 0, 4, 4}, filled(1, 1, 0x00ABCDEFu), {0, 0, 1, 1});
  EXPECT_EQ(surface.paints, before + 1);
  surface.copyRect({100, 100, 104, 104}, filled(1, 1, 0x00ABCDEFu), {0, 0, 1, 1});
  EXPECT_EQ(surface.paints, before + 1) << "nothing on screen changed";
}

}  // namespace
}  // namespace glimmer::test
