#include <gtest/gtest.h>

#include <vector>

#include "effects_harness.h"

namespace glimmer::test {
namespace {

bool isNew(const Bitmap32& window, int x, int y) {
  return window.pixel(x, y) == newPixel(x, y);
}

bool isOld(const Bitmap32& window, int x, int y) {
  return window.pixel(x, y) == oldPixel(x, y);
}

EffectRun runWithWindows(int effect, int width, int height, int steps) {
  EffectRunOptions options{width, height, steps, false};
  options.windowPerFrame = true;
  return runEffect(effect, options);
}

TEST(Ellipses, EllipseOutShowsTheOldPictureInItsFirstFrame) {
  const EffectRun run = runWithWindows(71, 40, 30, 8);
  ASSERT_FALSE(run.frames.empty());
  const std::vector<RecordedCopy> whole = {{PieceSource::Work, {0, 0, 40, 30}, {0, 0, 40, 30}}};
  EXPECT_EQ(run.frames[0], whole);
  EXPECT_EQ(countNotNew(run, 40, 30), 0);
  int old = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) old += isOld(run.windowAfterFrame[0], x, y) ? 1 : 0;
  }
  EXPECT_EQ(old, 40 * 30);
}

TEST(Ellipses, EllipseOutSecondFrameIsTheEllipseOfOneStep) {
  // 100 x 60, N = 10: cx = 10, cy = 6; frame i = 1 is the ellipse inscribed in (40, 24, 60, 36).
  const EffectRun run = runWithWindows(71, 100, 60, 10);
  const Bitmap32& window = run.windowAfterFrame[1];
  EXPECT_TRUE(isNew(window, 50, 30));
  EXPECT_TRUE(isNew(window, 40, 30));
  EXPECT_TRUE(isNew(window, 59, 30));
  EXPECT_TRUE(isOld(window, 60, 30));
  EXPECT_TRUE(isOld(window, 39, 30));
  EXPECT_TRUE(isNew(window, 49, 24));
  EXPECT_TRUE(isOld(window, 45, 24));
  EXPECT_TRUE(isOld(window, 40, 24));
  EXPECT_TRUE(isOld(window, 50, 23));
  EXPECT_TRUE(isOld(window, 50, 36));
}

TEST(Ellipses, EllipseInClosesAroundAShrinkingEllipse) {
  // 60 x 60, N = 30: cx = cy = 2; frame i = 18 keeps j = 2, the ellipse in (26, 26, 34, 34);
  // frame i = 20 has j = 0 and uncovers everything.
  const EffectRun run = runWithWindows(72, 60, 60, 30);
  ASSERT_EQ(run.frames.size(), 22u);
  const Bitmap32& closing = run.windowAfterFrame[18];
  EXPECT_TRUE(isNew(closing, 0, 0));
  EXPECT_TRUE(isNew(closing, 25, 30));
  EXPECT_TRUE(isOld(closing, 26, 30));
  EXPECT_TRUE(isOld(closing, 30, 30));
  EXPECT_TRUE(isOld(closing, 33, 30));
  EXPECT_TRUE(isNew(closing, 34, 30));
  int notNew = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) notNew += isNew(run.windowAfterFrame[20], x, y) ? 0 : 1;
  }
  EXPECT_EQ(notNew, 0);
}

TEST(Ellipses, EllipseFromLeftFillsTheLastCornersWhenTheRoundingVanishes) {
  // 100 x 50, N = 10: from i = 11 the region is (-100, 0, 100, 51) with corners wc x hc;
  // i = 13 has 20 x 10, which still leaves the top right pixel; i = 14 has none.
  const EffectRun run = runWithWindows(73, 100, 50, 10);
  ASSERT_EQ(run.frames.size(), 17u);
  EXPECT_TRUE(isNew(run.windowAfterFrame[10], 0, 25));
  EXPECT_TRUE(isNew(run.windowAfterFrame[10], 99, 25));
  EXPECT_TRUE(isOld(run.windowAfterFrame[13], 99, 0));
  EXPECT_TRUE(isOld(run.windowAfterFrame[13], 99, 49));
  EXPECT_TRUE(isNew(run.windowAfterFrame[13], 90, 5));
  EXPECT_TRUE(isNew(run.windowAfterFrame[14], 99, 0));
  EXPECT_TRUE(isNew(run.windowAfterFrame[14], 99, 49));
}

TEST(Ellipses, TheHalfEllipsesPushInFromTheirEdge) {
  // First uncovered pixels in frame i = 1 (N = 10, 100 x 50): the middle of the named edge.
  struct Case {
    int effect;
    int x, y;        // uncovered in frame i = 1
    int farX, farY;  // still old
  };
  const Case cases[] = {
      {73, 0, 25, 99, 25}, {74, 99, 25, 0, 25}, {75, 50, 0, 50, 49}, {76, 50, 49, 50, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    const EffectRun run = runWithWindows(c.effect, 100, 50, 10);
    EXPECT_EQ(countNotNew({{}, run.windowAfterFrame[0], {}}, 100, 50), 100 * 50);
    EXPECT_TRUE(isNew(run.windowAfterFrame[1], c.x, c.y));
    EXPECT_TRUE(isOld(run.windowAfterFrame[1], c.farX, c.farY));
  }
}

struct FrameCountCase {
  int effect;
  int width, height, steps;
  std::size_t frames;
};

TEST(Ellipses, FrameCounts) {
  const FrameCountCase cases[] = {
      // i = 0 to 301 at N = 200.
      {73, 40, 30, 200, 302},
      {74, 40, 30, 200, 302},
      {75, 40, 30, 200, 302},
      {76, 40, 30, 200, 302},
      // Past N / 1.5.
      {71, 40, 30, 32, 23},
      {72, 40, 30, 32, 23},
      {71, 40, 30, 1, 2},
      {72, 1, 1, 1, 2},
      // Past 1.5 N.
      {73, 1, 1, 1, 3},
      {76, 7, 1, 4, 8},
  };
  for (const FrameCountCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "effect " << c.effect << " N " << c.steps);
    const EffectRun run = runEffect(c.effect, c.width, c.height, c.steps, false);
    EXPECT_EQ(run.frames.size(), c.frames);
    EXPECT_EQ(countNotNew(run, c.width, c.height), 0);
  }
}

TEST(Ellipses, EveryFrameSendsTheWholeWorkPicture) {
  struct Size {
    int width, height, steps;
  };
  const Size sizes[] = {{64, 48, 4}, {119, 95, 32}, {101, 67, 7}, {37, 23, 13}, {1, 1, 1},
                        {3, 2, 5},   {7, 3, 9},     {2, 9, 3},    {1, 7, 4},    {7, 1, 4}};
  for (int effect = 71; effect <= 76; ++effect) {
    for (const Size& size : sizes) {
      SCOPED_TRACE(::testing::Message() << "effect " << effect << " at " << size.width << "x"
                                        << size.height << " N " << size.steps);
      const Rect picture{0, 0, size.width, size.height};
      const std::vector<RecordedCopy> whole = {{PieceSource::Work, picture, picture}};
      for (const auto& frame : runEffect(effect, size.width, size.height, size.steps).frames) {
        EXPECT_EQ(frame, whole);
      }
    }
  }
}

TEST(Ellipses, ASkipEndsTheFramesAndTheFinalCopyCompletesThePicture) {
  // The line drops test the flags after the band's step, so their frame after the skip begins
  // without painting; the boxes and ellipses test them before a frame begins.
  struct Case {
    int effect;
    std::size_t frames;
  };
  const Case cases[] = {{65, 4}, {68, 4}, {69, 3}, {70, 3}, {71, 3}, {72, 3}, {75, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    const EffectRun run = runEffect(c.effect, {200, 100, 100, true, 2});
    EXPECT_EQ(run.frames.size(), c.frames);
    EXPECT_EQ(countNotNew(run, 200, 100), 0);
  }
}

}  // namespace
}  // namespace glimmer::test
