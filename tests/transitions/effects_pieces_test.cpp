/*
 * Checks the rectangle arithmetic of TSlide and TFold directly, without a window or an effect.
 * Both are set up with Init and advanced with Step, after which SourceRect and DestRect hold the
 * copy to make. They differ in order: a slide moves first and then computes its rectangles, while
 * a fold takes its band first and then moves. A slide's source and target can therefore be apart,
 * whereas a fold copies in place.
 */
#include <gtest/gtest.h>

#include "core/transitions/effects/pieces/fold_piece.h"
#include "core/transitions/effects/pieces/slide_piece.h"

namespace glimmer {
namespace {

struct SlideCase {
  const char* what;
  double x, y, dx, dy;  // one step from (x, y) by (dx, dy)
  Rect dest;
  Rect source;
};

// The offset after the step shifts the region, the result is cut to the region, and the source is
// that cut shifted back. Entering from the left, -40 + 10 = -30 puts [10, 50) at [-20, 20); the
// cut leaves [10, 20), which reads from [40, 50).
TEST(SlidePiece, StepShiftsContentAndCutsItToTheRegion) {
  // Region [10, 50) x [0, 20) of a 60 x 20 picture.
  const SlideCase cases[] = {
      {"entering from the left", -40, 0, 10, 0, {10, 0, 20, 20}, {40, 0, 50, 20}},
      {"entering from the right", 0, 0, 15, 0, {25, 0, 50, 20}, {10, 0, 35, 20}},
      {"half rounds to even, down", 0, 0, 2.5, 0, {12, 0, 50, 20}, {10, 0, 48, 20}},
      {"half rounds to even, up", 0, 0, 3.5, 0, {14, 0, 50, 20}, {10, 0, 46, 20}},
      {"entering from above", 0, -10, 0, 5, {10, 0, 50, 15}, {10, 5, 50, 20}},
      {"entering from below", 0, 20, 0, -6, {10, 14, 50, 20}, {10, 0, 50, 6}},
      {"at home", -1, 1, 1, -1, {10, 0, 50, 20}, {10, 0, 50, 20}},
      {"touching the edge keeps an empty copy", -50, 0, 10, 0, {10, 0, 10, 20}, {50, 0, 50, 20}},
      {"gone to the right", 0, 0, 45, 0, {}, {}},
      {"gone below", 0, 0, 0, 21, {}, {}},
  };
  for (const SlideCase& c : cases) {
    SCOPED_TRACE(c.what);
    TSlide slide;
    slide.Init({c.x, c.y, 3, c.dx, c.dy, {10, 0, 50, 20}}, 60, 20);
    // No rectangle exists until the first step.
    EXPECT_EQ(slide.DestRect(), Rect{});
    EXPECT_TRUE(slide.Step());
    EXPECT_EQ(slide.DestRect(), c.dest);
    EXPECT_EQ(slide.SourceRect(), c.source);
  }
}

// Step tells whether steps remain afterwards, not whether it moved: the second call returns false
// yet still brings the slide home. Callers must use the rectangles of that last step too.
TEST(SlidePiece, FinishedSlideKeepsItsLastRectangles) {
  TSlide slide;
  slide.Init({-20, 0, 2, 10, 0, {0, 0, 20, 10}}, 20, 10);
  EXPECT_TRUE(slide.Step());
  EXPECT_EQ(slide.DestRect(), (Rect{0, 0, 10, 10}));
  EXPECT_FALSE(slide.Step());
  EXPECT_EQ(slide.DestRect(), (Rect{0, 0, 20, 10}));
  EXPECT_FALSE(slide.Step());
  EXPECT_EQ(slide.DestRect(), (Rect{0, 0, 20, 10}));
  EXPECT_EQ(slide.SourceRect(), (Rect{0, 0, 20, 10}));
  EXPECT_EQ(slide.StepsLeft(), 0);
}

TEST(SlidePiece, RegionReachingOutsideThePictureIsCutToIt) {
  // A region starting one row above the picture must not make the piece read row -1.
  TSlide slide;
  slide.Init({0, 3, 1, 0, -3, {0, -1, 4, 3}}, 4, 3);
  slide.Step();
  EXPECT_EQ(slide.DestRect(), (Rect{0, 0, 4, 3}));
  EXPECT_EQ(slide.SourceRect(), (Rect{0, 0, 4, 3}));
}

// These offsets are far beyond the range of int, where a plain conversion from double is
// undefined, so they must be bounded before they become coordinates.
TEST(SlidePiece, AbsurdOffsetsStayInRange) {
  TSlide slide;
  slide.Init({-1e300, 1e300, 2, -1e300, 1e300, {0, 0, 10, 10}}, 10, 10);
  slide.Step();
  EXPECT_EQ(slide.DestRect(), Rect{});
  EXPECT_TRUE(slide.HasNothingToCopy());
}

struct FoldCase {
  const char* what;
  double x;
  int bandWidth;
  double y;
  int bandHeight;
  Rect band;
};

// Each edge is rounded on its own: 0.5 and 0.5 + 3 become 0 and 4, so that band is 4 high, not 3.
// A band is kept only if one of its edges lies within the picture, borders included. Thus [-10,
// 190) is dropped although it covers the full width, while [100, 125) stays as an empty rectangle
// at 100.
TEST(FoldPiece, BandIsClippedToThePictureOrDropped) {
  // A 100 x 50 picture.
  const FoldCase cases[] = {
      {"inside", 0, 25, 0, 50, {0, 0, 25, 50}},
      {"reaching in from the left", -10, 25, 0, 50, {0, 0, 15, 50}},
      {"negative extent from the right edge", 100, -25, 0, 50, {75, 0, 100, 50}},
      {"reaching out to the right", 90, 25, 0, 50, {90, 0, 100, 50}},
      {"reaching out at the bottom", 0, 100, 40, 20, {0, 40, 100, 50}},
      {"negative extent upward", 0, 100, 50, -10, {0, 40, 100, 50}},
      {"halves round to even", 12.5, 10, 0.5, 3, {12, 0, 22, 4}},
      {"entirely left", -30, 25, 0, 50, {}},
      {"entirely right", 150, -25, 0, 50, {}},
      {"entirely above", 0, 100, -60, 10, {}},
      {"spanning the picture with both edges outside", -10, 200, 0, 50, {}},
      {"on the far edge extending outward", 100, 25, 0, 50, {100, 0, 100, 50}},
  };
  for (const FoldCase& c : cases) {
    SCOPED_TRACE(c.what);
    TFold fold;
    // Init takes both coordinates before both extents, unlike FoldCase. The move of (7, 3) must
    // not show in the result, because the first band is taken before it.
    fold.Init({c.x, c.y, c.bandWidth, c.bandHeight, 7, 3, 2}, 100, 50);
    fold.Step();
    EXPECT_EQ(fold.SourceRect(), c.band);
    EXPECT_EQ(fold.DestRect(), c.band);
  }
}

TEST(FoldPiece, TakesTheBandBeforeMovingAndStopsWhenStepsAreUsed) {
  TFold fold;
  fold.Init({0, 0, 25, 50, 30, 0, 2}, 100, 50);
  EXPECT_TRUE(fold.Step());
  EXPECT_EQ(fold.SourceRect(), (Rect{0, 0, 25, 50}));
  EXPECT_FALSE(fold.Step());
  // The move of 30 made by the first step shows only now.
  EXPECT_EQ(fold.SourceRect(), (Rect{30, 0, 55, 50}));
  EXPECT_FALSE(fold.Step());
  EXPECT_EQ(fold.SourceRect(), (Rect{30, 0, 55, 50}));
}

// Both bands are empty, but only the one with its left and top at 0 counts as nothing to copy. The
// other is still handed on as an empty copy, which keeps it in the recorded frames.
TEST(FoldPiece, NothingToCopyOnlyForRectanglesAnchoredAtTheOrigin) {
  TFold fold;
  fold.Init({0, 0, 0, 50, 1, 0, 1}, 100, 50);  // zero-wide band at x = 0
  fold.Step();
  EXPECT_TRUE(fold.HasNothingToCopy());
  // A new Init gives the used-up fold a fresh step.
  fold.Init({0, 10, 0, 5, 1, 0, 1}, 100, 50);  // zero-wide band lower down
  fold.Step();
  EXPECT_FALSE(fold.HasNothingToCopy());
}

}  // namespace
}  // namespace glimmer
