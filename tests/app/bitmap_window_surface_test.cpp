#include "core/platform/bitmap_window_surface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glimmer {
namespace {

constexpr Pixel32 Opaque = 0xFF000000u;

// A picture whose every pixel tells where it came from: red = x * 16, green = y * 16, and an
// alpha byte of 0, as composed pictures often have.
Bitmap32 coordinatePicture(int width, int height) {
  Bitmap32 picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      picture.setPixel(x, y, static_cast<Pixel32>((x * 16) << 16 | (y * 16) << 8));
  }
  return picture;
}

// A front end's surface as the shared part sees it: a window of a size the test sets, a display
// that notes what it was asked to show and when the pixels were written.
class WindowOnDisplay : public BitmapWindowSurface {
 public:
  Size window{8, 6};
  std::vector<Rect> shownRects;
  std::string log;

  using BitmapWindowSurface::followWindowSize;

 private:
  std::optional<Size> windowPixelSize() override { return window; }
  Bitmap32 newPixels(Size size) override {
    log += "new ";
    return BitmapWindowSurface::newPixels(size);
  }
  void beforeWrite() override { log += "write "; }
  void showChanged(const Rect& changed) override {
    shownRects.push_back(changed);
    log += "show ";
  }
};

TEST(BitmapWindowSurface, CopyOfTheSameSizeLandsPixelForPixelAndIsShownClipped) {
  WindowOnDisplay surface;
  const Bitmap32 picture = coordinatePicture(3, 2);
  surface.copyRect({4, 3, 7, 5}, picture, {0, 0, 3, 2});
  surface.copyRect({6, 4, 100, 100}, picture, {0, 0, 94, 96});
  surface.copyRect({100, 100, 104, 104}, picture, {0, 0, 3, 2});
  ASSERT_EQ(surface.shownRects.size(), 3u);
  EXPECT_EQ(surface.shownRects[0], (Rect{4, 3, 7, 5}));
  EXPECT_EQ(surface.shownRects[1], (Rect{6, 4, 8, 6}));
  EXPECT_TRUE(surface.shownRects[2].isEmpty()) << "nothing on screen changed";
  EXPECT_EQ(surface.log, "write new write show write show write show ")
      << "pixels made once for the window, and never written while the display reads them";
  const Bitmap32& shown = surface.shown();
  EXPECT_EQ(shown.pixel(4, 3), picture.pixel(0, 0) | Opaque);
  EXPECT_EQ(shown.pixel(5, 3), picture.pixel(1, 0) | Opaque);
  EXPECT_EQ(shown.pixel(3, 3), Opaque) << "outside the destination stays as it was";
}

TEST(BitmapWindowSurface, CopyStretchesWhenTheRectanglesDiffer) {
  WindowOnDisplay surface;
  const Bitmap32 picture = coordinatePicture(2, 2);
  surface.copyRect({0, 0, 8, 6}, picture, {0, 0, 2, 2});
  const Bitmap32& shown = surface.shown();
  // Each source pixel covers a 4 x 3 block.
  EXPECT_EQ(shown.pixel(3, 2), picture.pixel(0, 0) | Opaque);
  EXPECT_EQ(shown.pixel(4, 2), picture.pixel(1, 0) | Opaque);
  EXPECT_EQ(shown.pixel(0, 3), picture.pixel(0, 1) | Opaque);
  EXPECT_EQ(shown.pixel(7, 5), picture.pixel(1, 1) | Opaque);
}

TEST(BitmapWindowSurface, CaptureReadsBackOpaqueStretchedAndKeepsUncoveredPixels) {
  WindowOnDisplay surface;
  surface.copyRect({0, 0, 8, 6}, coordinatePicture(8, 6), {0, 0, 8, 6});
  Bitmap32 captured(4, 4);
  captured.setPixel(3, 3, 0x12345678);
  surface.captureRect({0, 0, 4, 2}, captured, {0, 0, 2, 1});
  surface.captureRect({20, 20, 21, 21}, captured, {3, 3, 4, 4});
  // Each captured pixel takes the shown pixel under its centre.
  EXPECT_EQ(captured.pixel(0, 0), coordinatePicture(8, 6).pixel(1, 1) | Opaque);
  EXPECT_EQ(captured.pixel(1, 0), coordinatePicture(8, 6).pixel(3, 1) | Opaque);
  EXPECT_EQ(captured.pixel(3, 3), 0x12345678u);
}

TEST(BitmapWindowSurface, ComposingWritesOnlyTheChangedPartInPlace) {
  WindowOnDisplay surface;
  Rect composedArea;
  surface.composeRect({-3, 2, 5, 4}, [&](Bitmap32& pixels, const Rect& area) {
    composedArea = area;
    pixels.setPixel(area.left, area.top, 0x00ABCDEFu);
  });
  EXPECT_EQ(composedArea, (Rect{0, 2, 5, 4}));
  EXPECT_EQ(surface.shownRects, (std::vector<Rect>{{0, 2, 5, 4}}));
  EXPECT_EQ(surface.screen().pixel(0, 2), 0x00ABCDEFu) << "the alpha byte is left as composed";
  EXPECT_EQ(surface.shown().pixel(0, 2), 0xFFABCDEFu);
}

TEST(BitmapWindowSurface, WindowColourShowsUntilSomethingIsPainted) {
  WindowOnDisplay surface;
  surface.followWindowSize();
  surface.setFillColor(0x00102030u);
  EXPECT_EQ(surface.shown().pixel(5, 5), 0xFF102030u);
  EXPECT_FALSE(surface.painted());
  surface.copyRect({0, 0, 1, 1}, coordinatePicture(1, 1), {0, 0, 1, 1});
  surface.setFillColor(0x00405060u);
  EXPECT_EQ(surface.shown().pixel(5, 5), 0xFF102030u) << "a painted surface keeps its picture";
}

TEST(BitmapWindowSurface, PixelsFollowTheWindowKeepingWhatStaysOnScreen) {
  WindowOnDisplay surface;
  surface.setFillColor(0x00FF0000u);
  surface.copyRect({0, 0, 8, 6}, coordinatePicture(8, 6), {0, 0, 8, 6});
  surface.window = {10, 7};
  const Bitmap32& grown = surface.shown();
  ASSERT_EQ(grown.width(), 10);
  ASSERT_EQ(grown.height(), 7);
  EXPECT_EQ(grown.pixel(7, 5), coordinatePicture(8, 6).pixel(7, 5) | Opaque);
  EXPECT_EQ(grown.pixel(9, 6), 0xFFFF0000u);
  surface.window = {0, 0};
  EXPECT_TRUE(surface.shown().empty());
  surface.window = {2, 2};
  EXPECT_EQ(surface.shown().pixel(1, 1), 0xFFFF0000u);
}

// Without a window (headless runs, the tests' recording surface) the pixels keep their size.
TEST(BitmapWindowSurface, WithoutAWindowThePixelsKeepTheirSize) {
  BitmapWindowSurface surface(4, 3);
  surface.copyRect({0, 0, 10, 10}, coordinatePicture(10, 10), {0, 0, 10, 10});
  EXPECT_EQ(surface.shown().width(), 4);
  EXPECT_EQ(surface.shown().pixel(3, 2), coordinatePicture(10, 10).pixel(3, 2) | Opaque);
}

}  // namespace
}  // namespace glimmer
