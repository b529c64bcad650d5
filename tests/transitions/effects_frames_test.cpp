#include <gtest/gtest.h>

#include <algorithm>

#include "core/transitions/transition_control.h"
#include "effects_harness.h"
#include "transition_test_support.h"

namespace glimmer::test {
namespace {

RecordedCopy fresh(Rect r) {
  return {PieceSource::New, r, r};
}

TEST(EffectFrames, UnfoldFromLeftAt800WithFourSteps) {
  const EffectRun run = runEffect(23, 800, 30, 4, /*finalCopy=*/false);
  ASSERT_EQ(run.frames.size(), 4u);
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    ASSERT_EQ(run.frames[frame].size(), 1u);
    EXPECT_EQ(run.frames[frame][0], fresh({200 * frame, 0, 200 * frame + 200, 30}));
  }
  // The bands alone already show the whole new picture: the final copy changes nothing.
  EXPECT_EQ(countNotNew(run, 800, 30), 0);
}

TEST(EffectFrames, UnfoldFromRightEndsWithABandClippedToNothing) {
  const EffectRun run = runEffect(24, 100, 10, 4, /*finalCopy=*/false);
  ASSERT_EQ(run.frames.size(), 5u);
  const Rect expected[] = {{75, 0, 100, 10}, {50, 0, 75, 10}, {25, 0, 50, 10}, {0, 0, 25, 10}};
  for (int frame = 0; frame < 4; ++frame) {
    ASSERT_EQ(run.frames[frame].size(), 1u);
    EXPECT_EQ(run.frames[frame][0], fresh(expected[frame]));
  }
  // The fifth step's band [-25, 0) is still copied, as an empty rectangle.
  ASSERT_EQ(run.frames[4].size(), 1u);
  EXPECT_TRUE(run.frames[4][0].destRect.isEmpty());
  EXPECT_EQ(countNotNew(run, 100, 10), 0);
}

TEST(EffectFrames, FallingColumnsStartOneAfterAnother) {
  // Effect 36, N = 4, 100 x 40: tenth 10 has 4 + 9 * 2 = 22 steps from 4.5 heights above.
  const EffectRun run = runEffect(36, 100, 40, 4, /*finalCopy=*/false);
  ASSERT_EQ(run.frames.size(), 22u);
  for (const auto& frame : run.frames) ASSERT_EQ(frame.size(), 10u);
  for (int frame = 0; frame < 17; ++frame) EXPECT_EQ(run.frames[frame][9], fresh({}));
  EXPECT_EQ(run.frames[17][9], fresh({90, 0, 100, 0}));  // its lower edge touches the top
  EXPECT_EQ(run.frames[18][9], fresh({90, 0, 100, 10}));
  EXPECT_EQ(run.frames[21][9], fresh({90, 30, 100, 40}));
  // Tenth 1 is done after 4 frames and repeats its last band.
  EXPECT_EQ(run.frames[0][0], fresh({0, 0, 10, 10}));
  EXPECT_EQ(run.frames[3][0], fresh({0, 30, 10, 40}));
  EXPECT_EQ(run.frames[21][0], fresh({0, 30, 10, 40}));
  EXPECT_EQ(countNotNew(run, 100, 40), 0);
}

TEST(EffectFrames, LinesFromSidesInThePreview) {
  // 119 x 95 with N = 32: bands 2 pixels wide moving 3.71875 per frame.
  const EffectRun run = runEffect(43, 119, 95, 32);
  ASSERT_EQ(run.frames.size(), 32u);
  EXPECT_EQ(run.frames[0][0], fresh({0, 0, 2, 95}));
  EXPECT_EQ(run.frames[0][1], fresh({117, 0, 119, 95}));
  EXPECT_EQ(run.frames[1][0], fresh({4, 0, 6, 95}));
  EXPECT_EQ(run.frames[1][1], fresh({113, 0, 115, 95}));
}

TEST(EffectFrames, ThirtyTwoStripsWithTheLastOneClipped) {
  // Effect 47 with H = 600: strips 19 high; strip 32 starts at 589 one sweep later.
  const EffectRun run = runEffect(47, 40, 600, 4);
  ASSERT_EQ(run.frames.size(), 8u);
  for (const auto& frame : run.frames) ASSERT_EQ(frame.size(), 32u);
  EXPECT_EQ(run.frames[0][30], fresh({0, 570, 10, 589}));
  EXPECT_EQ(run.frames[0][31], fresh({}));
  EXPECT_EQ(run.frames[4][31], fresh({0, 589, 10, 600}));
  EXPECT_EQ(run.frames[7][31], fresh({30, 589, 40, 600}));
}

TEST(EffectFrames, DoorOpenShowsTheOldHalvesInPlaceFirst) {
  const EffectRun run = runEffect(10, 100, 20, 5);
  ASSERT_EQ(run.frames.size(), 6u);
  const std::vector<RecordedCopy> first = {
      {PieceSource::Old, {0, 0, 50, 20}, {0, 0, 50, 20}},
      {PieceSource::Old, {50, 0, 100, 20}, {50, 0, 100, 20}},
      fresh({49, 0, 59, 20}),
      fresh({41, 0, 51, 20}),
  };
  EXPECT_EQ(run.frames[0], first);
  // Second frame: the halves have moved out by W/(2N) = 10.
  EXPECT_EQ(run.frames[1][0], (RecordedCopy{PieceSource::Old, {10, 0, 50, 20}, {0, 0, 40, 20}}));
  EXPECT_EQ(run.frames[1][1], (RecordedCopy{PieceSource::Old, {50, 0, 90, 20}, {60, 0, 100, 20}}));
}

TEST(EffectFrames, SlidingJawsMakeTheOddTenthsFirst) {
  const EffectRun run = runEffect(13, 100, 20, 4);
  ASSERT_EQ(run.frames.size(), 4u);
  std::vector<int> lefts;
  for (const RecordedCopy& copy : run.frames[3]) lefts.push_back(copy.destRect.left);
  EXPECT_EQ(lefts, (std::vector<int>{0, 20, 40, 60, 80, 10, 30, 50, 70, 90}));
  // Odd columns come down from above, even ones up from below.
  EXPECT_EQ(run.frames[0][0].destRect, (Rect{0, 0, 10, 5}));
  EXPECT_EQ(run.frames[0][5].destRect, (Rect{10, 15, 20, 20}));
}

TEST(EffectFrames, StaggeredSlidesCopyNothingBeforeEnteringTheirRegion) {
  // Effect 14, N = 8: column 10 starts 3.25 heights above and enters after 18 steps.
  const EffectRun run = runEffect(14, 100, 40, 8);
  ASSERT_EQ(run.frames.size(), 26u);
  EXPECT_EQ(run.frames[0].size(), 1u);  // only column 1 has entered
  EXPECT_EQ(run.frames[0][0].destRect, (Rect{0, 0, 10, 5}));
  const auto& last = run.frames.back();
  ASSERT_EQ(last.size(), 10u);
  for (const RecordedCopy& copy : last) EXPECT_EQ(copy.sourceRect, copy.destRect);
}

struct FrameCountCase {
  int effect;
  int width, height, steps;
  std::size_t frames;
};

TEST(EffectFrames, FrameCountIsTheLargestStepCount) {
  const FrameCountCase cases[] = {
      {1, 100, 40, 8, 8},     {10, 100, 40, 8, 9},    {14, 100, 40, 8, 26},   {16, 100, 40, 7, 16},
      {19, 100, 40, 8, 26},   {20, 100, 40, 8, 26},   {21, 100, 40, 8, 8},    {24, 100, 40, 8, 9},
      {27, 100, 40, 8, 8},    {29, 100, 40, 8, 9},    {33, 100, 40, 8, 10},   {36, 100, 40, 8, 44},
      {38, 100, 40, 7, 34},   {41, 100, 40, 8, 19},   {42, 100, 40, 8, 19},   {43, 6, 40, 8, 3},
      {45, 6, 40, 8, 6},      {46, 100, 10, 8, 10},   {47, 100, 40, 8, 16},   {48, 100, 40, 8, 17},
      {51, 100, 40, 8, 9},    {55, 100, 40, 8, 16},   {57, 100, 6, 8, 6},     {60, 100, 40, 8, 16},
      {61, 100, 40, 8, 41},   {61, 40, 30, 200, 661}, {62, 100, 40, 30, 101}, {63, 100, 40, 8, 8},
      {64, 100, 40, 200, 40}, {63, 100, 40, 3, 4},    {43, 1, 5, 8, 1},       {57, 9, 1, 8, 2},
  };
  for (const FrameCountCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "effect " << c.effect << " N " << c.steps);
    EXPECT_EQ(runEffect(c.effect, c.width, c.height, c.steps).frames.size(), c.frames);
  }
}

TEST(EffectFrames, OneStepLandsEverySlideAtHome) {
  // Slides whose start is a whole picture, half or tenth away arrive in the single frame.
  for (int effect : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 17, 18, 21, 22, 23, 25}) {
    SCOPED_TRACE(effect);
    const EffectRun run = runEffect(effect, 100, 40, 1, /*finalCopy=*/false);
    EXPECT_EQ(run.frames.size(), 1u);
    EXPECT_EQ(countNotNew(run, 100, 40), 0);
  }
}

TEST(EffectFrames, StopFlagEndsTheFrameLoopAfterTheFramesCopies) {
  for (int effect : {5, 14, 23, 47, 61}) {
    SCOPED_TRACE(effect);
    EffectRunOptions options{100, 40, 8, false, 2};
    const EffectRun run = runEffect(effect, options);
    EXPECT_EQ(run.frames.size(), 3u);
  }
  EXPECT_FALSE(testTransitions().TransSkip);
}

}  // namespace
}  // namespace glimmer::test
