/*
 * Checks how a slideshow background is chosen, built, painted and changed between items.
 * ChooseStartColors can draw random colours and a gradient index into the trailer, BuildBackground
 * prepares a BackgroundState from it, and PaintBackground fills a slide from the two.
 * RedrawBackgroundBitmap can then draw new values for the next item. A gradient is painted afresh
 * into each slide, whereas a captured desktop is kept. Scripted random answers and a desktop of
 * one colour make the results exact.
 */
#include "core/slideshow/background.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "core/slideshow/background_layout.h"
#include "core/slideshow/pixels/draw_gradient.h"
#include "slideshow/bitmap_fixtures.h"

namespace glimmer {
namespace {

// Fills surfaces before drawing, so a pixel that still has this colour afterwards was not drawn
// over.
constexpr Pixel32 kGround = 0xFF102030;

// A picture whose every pixel tells its own position, so any misplaced tile shows.
Bitmap32 positionPicture(int width, int height) {
  Bitmap32 picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // With x in bits 12 to 23 and y in bits 0 to 11, no two pixels are alike for sizes up to
      // 4096. Pixel (23, 47) becomes 0xFF01702F.
      picture.setPixel(x, y, 0xFF000000u | static_cast<Pixel32>(x) << 12 | static_cast<Pixel32>(y));
    }
  }
  return picture;
}

// Random(n) answering from a script, recording the ranges asked for.
struct ScriptedRandom {
  explicit ScriptedRandom(std::initializer_list<int> script = {}) : answers(script) {}
  std::deque<int> answers;
  std::vector<int> ranges;
  // The returned function points to this object, which must outlive it. Once the script runs out
  // the answer is 0, but the range is still recorded, so unexpected calls show up in ranges.
  RandomFunction function() {
    return [this](int n) {
      ranges.push_back(n);
      const int answer = answers.empty() ? 0 : answers.front();
      if (!answers.empty()) answers.pop_front();
      return answer;
    };
  }
};

class FixedDesktop : public DesktopCapture {
 public:
  void CaptureDesktop(Bitmap32& surface) override {
    ++captures;
    for (Pixel32& pixel : surface.pixels()) pixel = kDesktop;
  }
  static constexpr Pixel32 kDesktop = 0xFF445566;
  int captures = 0;
};

TEST(GradientStyleFor, MapsTheEightIndexesToTheirStyles) {
  // Indexes count from one, so expected[0] belongs to index 1. The styles do not follow the
  // indexes: 2 gives style 0 and 7 gives style 10.
  const std::uint8_t expected[] = {1, 0, 2, 3, 4, 5, 10, 12};
  for (int index = 1; index <= 8; ++index) {
    EXPECT_EQ(GradientStyleFor(index), expected[index - 1]) << index;
  }
  // Indexes outside 1 to 8 fall back to style 1, the one index 1 has.
  EXPECT_EQ(GradientStyleFor(0), 1);
  EXPECT_EQ(GradientStyleFor(9), 1);
  EXPECT_EQ(GradientStyleFor(-5), 1);
}

TEST(LayOutBackground, TilesA100By80PictureElevenByTenTimesOn1024By768) {
  Bitmap32 surface = test::filled(1024, 768, kGround);
  const Bitmap32 picture = positionPicture(100, 80);
  LayOutBackground(surface, 1024, 768, kLayoutTile, picture);
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) {
      // ASSERT ends the test at the first wrong pixel, where EXPECT could report as many as 1024 x
      // 768 of them.
      ASSERT_EQ(surface.pixel(x, y), picture.pixel(x % 100, y % 80)) << x << "," << y;
    }
  }
  // The eleventh column starts at 1000 and shows 24 pixels; the tenth row starts at 720 with 48.
  EXPECT_EQ(surface.pixel(1023, 767), picture.pixel(23, 47));
}

TEST(LayOutBackground, CentresASmallPictureAndFitsAnOversizedOne) {
  {
    Bitmap32 surface = test::filled(20, 11, kGround);
    const Bitmap32 picture = test::filled(5, 4, 0xFFABCDEF);
    LayOutBackground(surface, 20, 11, 2, picture);
    for (int y = 0; y < 11; ++y) {
      for (int x = 0; x < 20; ++x) {
        // The spare 15 columns and 7 rows are odd, so their halves round down to 7 and 3 and the
        // extra pixel falls to the right and the bottom.
        const bool inside = x >= 7 && x < 12 && y >= 3 && y < 7;  // (15 div 2, 7 div 2)
        ASSERT_EQ(surface.pixel(x, y), inside ? 0xFFABCDEFu : kGround) << x << "," << y;
      }
    }
  }
  // 2000 x 500 on 1024 x 768 is wider than the screen, so it is fitted to (0, 256, 1024, 512).
  Bitmap32 surface = test::filled(1024, 768, kGround);
  const Bitmap32 picture = test::filled(2000, 500, 0xFF00FF00);
  LayOutBackground(surface, 1024, 768, 2, picture);
  // The fitted height is 1024 x 500 / 2000 = 256 and the top is (768 - 256) / 2 = 256. Rows 256
  // and 511 are the picture's first and last; 255 and 512 lie just outside it.
  for (const int x : {0, 511, 1023}) {
    EXPECT_EQ(surface.pixel(x, 255), kGround);
    EXPECT_EQ(surface.pixel(x, 256), 0xFF00FF00u);
    EXPECT_EQ(surface.pixel(x, 511), 0xFF00FF00u);
    EXPECT_EQ(surface.pixel(x, 512), kGround);
  }
}

TEST(LayOutBackground, FittedPicturesAreOpaqueAndEmptyPicturesDrawNothing) {
  Bitmap32 surface = test::filled(40, 20, kGround);
  LayOutBackground(surface, 40, 20, kLayoutFit, test::filled(10, 10, 0x00FF0000));
  // The fitted copy is drawn over transparent black and made opaque: see-through parts go black.
  EXPECT_EQ(surface.pixel(20, 10), 0xFF000000u);
  // The 10 x 10 picture grows to 20 x 20 and covers columns 10 to 29, so column 5 keeps the
  // ground.
  EXPECT_EQ(surface.pixel(5, 10), kGround);
  Bitmap32 untouched = test::filled(8, 8, kGround);
  for (const int layout : {0, 1, 2}) {
    LayOutBackground(untouched, 8, 8, layout, Bitmap32{});
    EXPECT_EQ(test::pixelsOf(untouched), std::vector<Pixel32>(64, kGround)) << layout;
  }
}

TEST(Background, BuildPaintsTheGradientOfTheIndexAndLaysOutThePicture) {
  TPackageTrailer trailer;
  trailer.BackColor = 0x00000000;
  trailer.BackColor2 = 0x00FFFFFF;
  trailer.GradientStyle = 7;  // style 10
  trailer.BackgroundLayout = 2;
  FixedDesktop desktop;
  BackgroundState state;
  BuildBackground(state, trailer, 64, 48, desktop, test::filled(4, 4, 0xFF0000FF));

  Bitmap32 expected(64, 48);
  DrawGradient(expected, 10, 0x00000000, {0, 0, 64, 48}, 0x00FFFFFF);
  // The 4 x 4 picture is centred at ((64 - 4) / 2, (48 - 4) / 2) = (30, 22).
  for (int y = 22; y < 26; ++y) {
    for (int x = 30; x < 34; ++x) expected.setPixel(x, y, 0xFF0000FF);
  }
  Bitmap32 painted(64, 48);
  PaintBackground(painted, state, trailer);
  EXPECT_EQ(test::pixelsOf(painted), test::pixelsOf(expected));
  EXPECT_TRUE(state.BackgroundPicture.has_value());
  EXPECT_EQ(desktop.captures, 0);
  EXPECT_TRUE(state.BackgroundBitmap.empty()) << "a gradient is painted into each slide, not kept";

  BuildBackground(state, trailer, 64, 48, desktop, std::nullopt);
  EXPECT_FALSE(state.BackgroundPicture.has_value()) << "no picture block drops the kept picture";
}

TEST(Background, RandomColoursAndStyleAreDrawnAtStartAndBeforeEachItem) {
  TPackageTrailer trailer;
  trailer.BackColor = 0x00010203;
  trailer.RandomColors = true;
  trailer.RandomGradient = true;
  trailer.RedrawBackground = true;
  // The first answer of each three becomes the lowest byte, so 0x11, 0x22, 0x33 give 0x00332211.
  // The last answer, 7 out of a range of 8, becomes index 7 + 1 = 8.
  ScriptedRandom random{{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 7}};
  EXPECT_EQ(ChooseStartColors(trailer, random.function()), 0x00332211);
  EXPECT_EQ(trailer.BackColor, 0x00332211);
  EXPECT_EQ(trailer.BackColor2, 0x00665544);
  EXPECT_EQ(trailer.GradientStyle, 8);
  EXPECT_EQ(random.ranges, (std::vector<int>{256, 256, 256, 256, 256, 256, 8}));

  BackgroundState state;
  FixedDesktop desktop;
  BuildBackground(state, trailer, 16, 8, desktop, std::nullopt);
  // Three zeros make the first colour black, three 255s make the second white, and the final 0
  // gives gradient index 1.
  random.answers = {0, 0, 0, 255, 255, 255, 0};
  RedrawBackgroundBitmap(state, trailer, random.function());
  EXPECT_EQ(trailer.GradientStyle, 1);
  Bitmap32 expected(16, 8);
  DrawGradient(expected, 1, 0x00000000, {0, 0, 16, 8}, 0x00FFFFFF);
  Bitmap32 painted = test::filled(16, 8, kGround);
  PaintBackground(painted, state, trailer);
  EXPECT_EQ(test::pixelsOf(painted), test::pixelsOf(expected));
}

TEST(Background, EveryGradientIndexCanComeUpAtRandom) {
  std::set<int> styles;
  for (int answer = 0; answer < 8; ++answer) {
    TPackageTrailer trailer;
    trailer.RandomGradient = true;
    ScriptedRandom random{{answer}};
    ChooseStartColors(trailer, random.function());
    // One request with range 8 shows that the colours use up no random numbers while RandomColors
    // is off.
    EXPECT_EQ(random.ranges, std::vector<int>{8});
    styles.insert(trailer.GradientStyle);
  }
  EXPECT_EQ(styles, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(Background, ADesktopBackgroundIsCapturedOnceAndNeverRedrawn) {
  TPackageTrailer trailer;
  trailer.DesktopBackground = true;
  trailer.RedrawBackground = true;
  trailer.RandomColors = true;
  FixedDesktop desktop;
  BackgroundState state;
  BuildBackground(state, trailer, 10, 6, desktop, std::nullopt);
  EXPECT_EQ(desktop.captures, 1);
  Bitmap32 painted = test::filled(10, 6, kGround);
  PaintBackground(painted, state, trailer);
  EXPECT_EQ(test::pixelsOf(painted), std::vector<Pixel32>(60, FixedDesktop::kDesktop));

  ScriptedRandom random{{9, 9, 9, 9, 9, 9}};
  // Both the redraw and the random colours are switched on, yet the desktop background must ask
  // for none of the six answers.
  RedrawBackgroundBitmap(state, trailer, random.function());
  EXPECT_TRUE(random.ranges.empty());
  // Back to the ground colour, so the second paint has to bring the captured desktop back by
  // itself.
  painted = test::filled(10, 6, kGround);
  PaintBackground(painted, state, trailer);
  EXPECT_EQ(test::pixelsOf(painted), std::vector<Pixel32>(60, FixedDesktop::kDesktop));
  EXPECT_EQ(desktop.captures, 1);
}

TEST(Background, WithoutTheRedrawOptionTheBackgroundStays) {
  TPackageTrailer trailer;
  trailer.RandomColors = true;
  trailer.BackColor = 0x00112233;
  trailer.BackColor2 = 0x00445566;
  BackgroundState state;
  ScriptedRandom random;
  // RedrawBackground is left at its default here; RandomColors alone must neither change the
  // colours nor use a random number.
  RedrawBackgroundBitmap(state, trailer, random.function());
  EXPECT_EQ(trailer.BackColor, 0x00112233);
  EXPECT_EQ(trailer.BackColor2, 0x00445566);
  EXPECT_TRUE(random.ranges.empty());
}

// A slide is painted over whatever its reused memory held before, so every style must cover the
// whole area, picture layouts included.
TEST(Background, APaintCoversEveryPixelWhateverTheTargetHeld) {
  FixedDesktop desktop;
  for (int index = 1; index <= 8; ++index) {
    for (const int layout : {0, 1, 2}) {
      TPackageTrailer trailer;
      trailer.BackColor = 0x00203040;
      trailer.BackColor2 = 0x00C0B0A0;
      trailer.GradientStyle = index;
      trailer.BackgroundLayout = layout;
      BackgroundState state;
      // At 9 x 30 the picture is narrower than the 37 x 23 area but taller, so the layouts have to
      // deal with one that overhangs in one direction only.
      BuildBackground(state, trailer, 37, 23, desktop, positionPicture(9, 30));
      Bitmap32 overZero(37, 23);
      Bitmap32 overGround = test::filled(37, 23, kGround);
      PaintBackground(overZero, state, trailer);
      PaintBackground(overGround, state, trailer);
      // A pixel the paint missed would keep what its surface held before, and the two would
      // differ. Whether the colours are the right ones is left to the other tests.
      EXPECT_EQ(test::pixelsOf(overZero), test::pixelsOf(overGround)) << index << " " << layout;
    }
  }
}

TEST(Background, ATargetOfAnotherSizeGetsOnlyTheSharedPart) {
  TPackageTrailer trailer;
  trailer.BackColor = 0x00000000;
  trailer.BackColor2 = 0x00FFFFFF;
  trailer.GradientStyle = 2;
  FixedDesktop desktop;
  BackgroundState state;
  BuildBackground(state, trailer, 12, 6, desktop, std::nullopt);
  Bitmap32 whole(12, 6);
  PaintBackground(whole, state, trailer);

  // Wider but shorter than the 12 x 6 the background was built for, so the shared part is 12 x 4.
  // It must match the whole painting pixel for pixel: the gradient is laid out for the built size
  // and not stretched to the target.
  Bitmap32 larger = test::filled(16, 4, kGround);
  PaintBackground(larger, state, trailer);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 16; ++x) {
      EXPECT_EQ(larger.pixel(x, y), x < 12 ? whole.pixel(x, y) : kGround) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace glimmer
