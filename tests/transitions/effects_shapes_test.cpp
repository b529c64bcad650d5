/*
 * Tests effects 77 to 95 at two levels. Whole runs through runEffect are judged by their recorded
 * copies and by the window's pixels, while single frames are asked of ShapeRegion and compared
 * with triangles built by Tri. A run sends the complete work picture in each frame and keeps what
 * earlier frames painted, so window checks need the union of the regions so far, whereas a
 * ShapeRegion check sees one frame alone. Effect 87 numbers its frames differently, so its
 * counters go through trianglesCn and trianglesCounter.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/transitions/effects/shapes/shape_region.h"
#include "core/transitions/effects/shapes/triangle_grid.h"
#include "core/transitions/effects/shapes/triangle_region.h"
#include "effects_harness.h"

namespace glimmer::test {
namespace {

// Both bounds are inclusive, so the loops below run with <= and cover 19 effects.
constexpr int kFirstShape = 77;
constexpr int kLastShape = 95;

ShapeFrame frameOf(std::int64_t i, int width, int height, int steps) {
  return {i, width, height, steps};
}

// The region may reach past the picture, as the edge triangles of effect 87 do, so it is cut to
// the picture before the comparison.
bool coversPicture(const Region& region, int width, int height) {
  return (region & Region::rectangle({0, 0, width, height})) ==
         Region::rectangle({0, 0, width, height});
}

// The result equals width * height only when no pixel of the picture has changed yet.
int countOld(const Bitmap32& window, int width, int height) {
  int count = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) count += window.pixel(x, y) == oldPixel(x, y) ? 1 : 0;
  }
  return count;
}

// Each pixel of the picture shows the new picture exactly where region holds it, the old one
// elsewhere.
int countDifferentFrom(const Bitmap32& window, const Region& region, int width, int height) {
  int count = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Pixel32 expected = region.contains({x, y}) ? newPixel(x, y) : oldPixel(x, y);
      count += window.pixel(x, y) != expected ? 1 : 0;
    }
  }
  return count;
}

struct Size {
  int width, height, steps;
};

// Besides ordinary sizes, the table holds pictures one pixel wide or high and step counts above
// the width or height, where the distance per step falls below one pixel and rounding decides the
// shape.
constexpr Size kSizes[] = {{64, 48, 4}, {119, 95, 32}, {37, 23, 13}, {1, 1, 1},
                           {1, 7, 3},   {7, 1, 3},     {2, 9, 2},    {25, 11, 6}};

TEST(ShapeEffects, EachFrameSendsTheWholeWorkPictureOnce) {
  for (int effect = kFirstShape; effect <= kLastShape; ++effect) {
    for (const Size& size : kSizes) {
      SCOPED_TRACE(::testing::Message() << "effect " << effect << " at " << size.width << "x"
                                        << size.height << " N " << size.steps);
      // The false turns the final copy off, so the recorded frames hold nothing but what the
      // effect itself sent.
      const EffectRun run = runEffect(effect, size.width, size.height, size.steps, false);
      const Rect picture{0, 0, size.width, size.height};
      int bad = 0;
      for (const auto& frame : run.frames) {
        // The size is tested first, so frame[0] is not read for an empty frame. Bad frames are
        // summed up to give one failure per run instead of one per frame.
        bad += frame.size() == 1 && frame[0].source == PieceSource::Work &&
                       frame[0].sourceRect == picture && frame[0].destRect == picture
                   ? 0
                   : 1;
      }
      EXPECT_EQ(bad, 0);
    }
  }
}

// For 87 the step counts used below give 2, 3, 5 and 18 frames for N = 1, 2, 5 and 32. With N = 1,
// Cn is 1 and Cn + 1 already equals N + 1, so no separate jump frame is added.
int expectedFrames(int effect, int steps) {
  if (effect != kTrianglesEffect) return steps + 1;
  // Frames 0 to Cn, then the one that jumps to N + 1, when there is room for it below N + 1.
  const int cn = (steps + 1) / 2;
  return cn + 1 < steps + 1 ? cn + 2 : cn + 1;
}

TEST(ShapeEffects, FrameCountsAreNPlusOneExceptTriangles) {
  for (int effect = kFirstShape; effect <= kLastShape; ++effect) {
    for (int steps : {1, 2, 5, 32}) {
      SCOPED_TRACE(::testing::Message() << "effect " << effect << " N " << steps);
      const EffectRun run = runEffect(effect, 30, 20, steps);
      EXPECT_EQ(static_cast<int>(run.frames.size()), expectedFrames(effect, steps));
    }
  }
}

// Counters up to Cn pass through unchanged and the first one above it becomes N + 1. With N = 32
// that makes frames 0 to 16 plus the jump, 18 in all.
TEST(ShapeEffects, TrianglesWithThirtyTwoStepsJumpFromSixteenToThirtyThree) {
  EXPECT_EQ(trianglesCn(32), 16);
  EXPECT_EQ(trianglesCn(7), 4);
  EXPECT_EQ(trianglesCn(1), 1);
  EXPECT_EQ(trianglesCounter(16, 32), 16);
  EXPECT_EQ(trianglesCounter(17, 32), 33);
  // At 96 x 60 the jump frame has legs of 33 * 96 / 16 / 3 = 66 across and ceil(41.25) = 42 down,
  // against grid spacings of 16 and 10. With the final copy off, these triangles alone must leave
  // no old pixel.
  const EffectRun run = runEffect(87, 96, 60, 32, false);
  EXPECT_EQ(run.frames.size(), 18u);
  // The jump frame has legs of ceil((33 W / 16) / 3), far beyond the grid spacing.
  EXPECT_EQ(countNotNew(run, 96, 60), 0);
}

TEST(ShapeEffects, TrianglesGrowAtEveryGridPointIncludingTheFarEdges) {
  // W = H = 60, N = 8: Cn = 4; at i = 1 the legs are ceil((60 / 4) / 3) = 5.
  const Region region = ShapeRegion(87, frameOf(1, 60, 60, 8));
  // The grid spacing is 60 / 6 = 10, twice the leg length, so neighbouring triangles do not touch
  // and each can be probed alone.
  for (int x : {0, 10, 20, 30, 40, 50}) {
    for (int y : {0, 10, 20, 30, 40, 50}) {
      EXPECT_TRUE(region.contains({x, y})) << x << "," << y;
      // Pixel centres on the hypotenuse x + y = 5 fall outside.
      EXPECT_TRUE(region.contains({x + 3, y})) << x << "," << y;
      // The centre of this pixel is (4.5, 0.5) from the corner, a sum of exactly 5, so it is out.
      // The pixel at x + 3 sums to 4 and is in.
      EXPECT_FALSE(region.contains({x + 4, y})) << x << "," << y;
      EXPECT_TRUE(region.contains({x + 1, y + 2})) << x << "," << y;
      EXPECT_FALSE(region.contains({x + 2, y + 2})) << x << "," << y;
    }
  }
  // The triangles on the right and bottom edges lie outside the picture.
  EXPECT_TRUE(region.contains({60, 60}));
}

TEST(ShapeEffects, TriangleGridIsTheUnionOfItsFiftyTriangles) {
  for (const Size& size : {Size{96, 60, 32}, Size{37, 23, 13}, Size{7, 5, 3}}) {
    // The last value, N + 1, is the counter of the jump frame, where the triangles overlap
    // heavily. The smaller ones keep them apart or barely touching in the larger picture.
    for (std::int64_t i : {1, 3, size.steps + 1}) {
      SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height << " i " << i);
      const ShapeFrame frame = frameOf(i, size.width, size.height, size.steps);
      const int cn = trianglesCn(size.steps);
      // The cast to double comes before the divisions, so ceil still sees the fraction. For 37 x
      // 23 with N = 13 and i = 1, Cn is 7 and 37 / 7 / 3 = 1.76 gives a leg of 2.
      const int sx = static_cast<int>(std::ceil(static_cast<double>(i * size.width) / cn / 3));
      const int sy = static_cast<int>(std::ceil(static_cast<double>(i * size.height) / cn / 3));
      // This triangle is drawn again by the loop at a = b = 0. It makes fifty with the 49 of the
      // grid but adds nothing to the union.
      Region expected = Tri({0, 0}, {0, sy}, {sx, 0});
      for (int a = 0; a <= 6; ++a) {
        for (int b = 0; b <= 6; ++b) {
          // The product is divided last, so the remainder is spread over the grid and a = 6 lands
          // exactly on the far edge. For a width of 37 the columns are 0, 6, 12, 18, 24, 30 and
          // 37.
          const int x = a * size.width / 6, y = b * size.height / 6;
          expected |= Tri({x, y}, {x, y + sy}, {x + sx, y});
        }
      }
      EXPECT_EQ(ShapeRegion(87, frame), expected);
    }
  }
}

TEST(ShapeEffects, FrameZeroShowsTheOldPicture) {
  for (int effect = kFirstShape; effect <= kLastShape; ++effect) {
    for (const Size& size : {Size{31, 17, 6}, Size{1, 1, 1}}) {
      SCOPED_TRACE(::testing::Message()
                   << "effect " << effect << " at " << size.width << "x" << size.height);
      EffectRunOptions options{size.width, size.height, size.steps, false, 0};
      // Asks for the window after each frame. The first entry is read below, hence the assertion
      // that the list is not empty.
      options.windowPerFrame = true;
      const EffectRun run = runEffect(effect, options);
      ASSERT_FALSE(run.windowAfterFrame.empty());
      EXPECT_EQ(countOld(run.windowAfterFrame[0], size.width, size.height),
                size.width * size.height);
    }
  }
}

TEST(ShapeEffects, DiagonalUnfoldCoversThePictureInItsLastFrameOnly) {
  for (const Size& size : {Size{64, 48, 4}, Size{37, 23, 13}, Size{5, 3, 2}}) {
    EXPECT_TRUE(
        coversPicture(ShapeRegion(77, frameOf(size.steps, size.width, size.height, size.steps)),
                      size.width, size.height));
    // One step before the end some of the picture must still be uncovered, so an unfold that
    // finishes early fails as well.
    EXPECT_FALSE(
        coversPicture(ShapeRegion(77, frameOf(size.steps - 1, size.width, size.height, size.steps)),
                      size.width, size.height));
  }
}

// Frames accumulate: a pixel painted once stays new when later regions leave it out.
TEST(ShapeEffects, ComposedFramesKeepWhatEarlierRegionsPainted) {
  struct Case {
    int effect;
    Size size;
  };
  for (const Case& c : {Case{83, {40, 30, 8}}, Case{85, {40, 30, 6}}, Case{88, {24, 18, 6}},
                        Case{93, {21, 15, 5}}, Case{87, {30, 24, 6}}}) {
    SCOPED_TRACE(::testing::Message() << "effect " << c.effect);
    EffectRunOptions options{c.size.width, c.size.height, c.size.steps, false, 0};
    options.windowPerFrame = true;
    const EffectRun run = runEffect(c.effect, options);
    // Grows with each frame and is never reset. A pixel that an earlier region held and the
    // current one leaves out is therefore still expected to be new.
    Region painted;
    std::int64_t i = 0;
    for (const Bitmap32& window : run.windowAfterFrame) {
      // For 87 the running index has to be mapped to the effect's own counter. With N = 6, Cn is
      // 3, so the indices 0 to 3 stay and 4 becomes 7, which ends the run.
      if (c.effect == kTrianglesEffect) i = trianglesCounter(i, c.size.steps);
      painted |= ShapeRegion(c.effect, frameOf(i, c.size.width, c.size.height, c.size.steps));
      ++i;
      EXPECT_EQ(countDifferentFrom(window, painted, c.size.width, c.size.height), 0)
          << "frame " << i - 1;
    }
  }
}

TEST(ShapeEffects, ClockComparesItsQuartersInDoublePrecision) {
  // N = 6: N/4 = 1.5, so i = 2 lies in the second quarter with the blade
  // ceil(4 (2 - 1.5) 12 / 6) = 4 pixels down the right edge (8 with N div 4).
  const Region clock = ShapeRegion(83, frameOf(2, 12, 12, 6));
  EXPECT_EQ(clock, Tri({12, 0}, {6, 6}, {12, 4}));
  EXPECT_TRUE(clock.contains({11, 3}));
  // This pixel tells the two quarter computations apart: a blade reaching 8 pixels down the edge
  // would contain it, one reaching 4 does not.
  EXPECT_FALSE(clock.contains({11, 5}));
  // Counter-clockwise, the same frame runs along the bottom edge: ceil(4 (2 - 1.5) 12 / 6) = 4.
  EXPECT_EQ(ShapeRegion(84, frameOf(2, 12, 12, 6)), Tri({0, 12}, {6, 6}, {4, 12}));
}

// The apex is the true centre (20, 10), but the other two corners add W / 2 = 20 to y as well.
// They end at y = 28 and 25, below a picture that is only 20 high.
TEST(ShapeEffects, ChaosStarUsesHalfTheWidthForBothOffsetsAndSwapsTheRadii) {
  // W = 40, H = 20, N = 4, i = 1: radii 20 / 4 = 5 across and 40 / 4 = 10 down, angle 1 rad:
  // P(1) = (rnd(2.70) + 20, rnd(8.41) + 20), P(1 + pi/2) = (rnd(-4.21) + 20, rnd(5.40) + 20).
  EXPECT_EQ(ShapeRegion(85, frameOf(1, 40, 20, 4)), Tri({20, 10}, {23, 28}, {16, 25}));
}

TEST(ShapeEffects, QuarterClockPaintsTheWholeFirstTriangleWhenItPassesTheCorner) {
  // W = 800, H = 600, N = 200: k = 7 i. 88 and 90 run a width first, 89 and 91 a height.
  struct Case {
    int effect;
    int passing;  // first frame with k beyond the first edge
    std::array<Point, 3> fullTriangle;
    std::array<Point, 3> nextFrame;
  };
  constexpr int W = 800, H = 600;
  // The step is (W + H) / N = 1400 / 200 = 7. For 88, frame 115 has k = 805, but the 5 pixels past
  // the corner are not drawn and the whole first triangle is. Frame 116 has k = 812 and stands 812
  // - 800 = 12 down the next edge. For 89, frame 86 has k = 602 and frame 87 has 609, 9 past the
  // corner.
  const Case cases[] = {
      {88, 115, {{{0, 0}, {0, H}, {W, 0}}}, {{{W, 0}, {0, H}, {W, 12}}}},
      {89, 86, {{{0, H}, {W, H}, {W, 0}}}, {{{W, 0}, {0, H}, {W - 9, 0}}}},
      {90, 115, {{{W, H}, {W, 0}, {0, H}}}, {{{0, H}, {W, 0}, {0, H - 12}}}},
      {91, 86, {{{W, 0}, {0, 0}, {0, H}}}, {{{0, H}, {W, 0}, {9, H}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "effect " << c.effect);
    const auto region = [&](int i) { return ShapeRegion(c.effect, frameOf(i, W, H, 200)); };
    const auto tri = [](const std::array<Point, 3>& p) { return Tri(p[0], p[1], p[2]); };
    EXPECT_EQ(region(c.passing), tri(c.fullTriangle));
    EXPECT_EQ(region(c.passing + 1), tri(c.nextFrame));
    // The frame before still ends short of the corner.
    EXPECT_FALSE(region(c.passing - 1) == tri(c.fullTriangle));
    // Inequality alone would also hold for a region that is too large. The difference shows that
    // part of the full triangle is still missing.
    EXPECT_TRUE((tri(c.fullTriangle) - region(c.passing - 1)).rects().size() > 0);
  }
  // 88's first edge: the hand's end at (k, 0) with k = 798 just before the corner.
  EXPECT_EQ(ShapeRegion(88, frameOf(114, W, H, 200)), Tri({0, 0}, {0, H}, {798, 0}));
}

// Halfway through the run each blade has swept half of its picture edge: 8 * 2 / 4 = 4 across and
// 6 * 2 / 4 = 3 down. All four share the corner Z.
TEST(ShapeEffects, PropellerBladesMeetAtTheCentre) {
  // W = 8, H = 6, N = 4, i = 2: sx = 4, sy = 3; Z = (4, 3).
  Region clockwise = Tri({0, 0}, {4, 3}, {4, 0});
  clockwise |= Tri({0, 6}, {4, 3}, {0, 3});
  clockwise |= Tri({8, 6}, {4, 3}, {4, 6});
  clockwise |= Tri({8, 0}, {4, 3}, {8, 3});
  EXPECT_EQ(ShapeRegion(81, frameOf(2, 8, 6, 4)), clockwise);
  // At i = 0 these shapes have no extent yet, and the region must be truly empty.
  for (int effect : {81, 82, 86, 92, 93, 94, 95}) {
    SCOPED_TRACE(::testing::Message() << "effect " << effect);
    EXPECT_TRUE(ShapeRegion(effect, frameOf(0, 8, 6, 4)).isEmpty());
  }
}

TEST(ShapeEffects, SkipEndsTheFramesAfterTheCurrentOne) {
  // The 3 is a frame index counted from 0, so frames 0 to 3 are shown. Without the skip, 92 would
  // run for N + 1 = 21 frames.
  EffectRunOptions options{40, 30, 20, false, 3};
  const EffectRun run = runEffect(92, options);
  EXPECT_EQ(run.frames.size(), 4u);
}

TEST(ShapeEffects, CornerAndBladeEffectsFinishAtEveryTestedSize) {
  // The listed effects must replace every old pixel by themselves, since the final copy is off.
  for (int effect : {77, 78, 79, 80, 81, 82, 86, 92, 94, 95}) {
    for (const Size& size : kSizes) {
      SCOPED_TRACE(::testing::Message() << "effect " << effect << " at " << size.width << "x"
                                        << size.height << " N " << size.steps);
      const EffectRun run = runEffect(effect, size.width, size.height, size.steps, false);
      EXPECT_EQ(countNotNew(run, size.width, size.height), 0);
    }
  }
}

}  // namespace
}  // namespace glimmer::test
