#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "effects_harness.h"

namespace glimmer::test {
namespace {

RecordedCopy fresh(Rect r) {
  return {PieceSource::New, r, r};
}

std::vector<Rect> blocks(const EffectRun& run) {
  std::vector<Rect> result;
  for (const auto& frame : run.frames) {
    EXPECT_LE(frame.size(), 1u);
    result.push_back(frame.empty() ? Rect{} : frame[0].destRect);
  }
  return result;
}

TEST(Sweeps, InsideOutWithFourStepsJumpsFromCornerToCorner) {
  // 64 x 48, N = 4: blocks of 8 x 6 moving s = H = 48 a frame, so every move runs past the next
  // limit and the block stands on the spiral's corners; 4 N + 1 frames, and the final copy
  // completes the picture.
  const EffectRun run = runEffect(101, 64, 48, 4, false);
  const std::vector<Rect> expected{
      {24, 18, 32, 24}, {32, 18, 40, 24}, {32, 24, 40, 30}, {24, 24, 32, 30}, {24, 12, 32, 18},
      {40, 12, 48, 18}, {40, 30, 48, 36}, {16, 30, 24, 36}, {16, 6, 24, 12},  {48, 6, 56, 12},
      {48, 36, 56, 42}, {8, 36, 16, 42},  {8, 0, 16, 6},    {56, 0, 64, 6},   {56, 42, 64, 48},
      {8, 42, 16, 48},  {0, 42, 8, 48}};
  EXPECT_EQ(blocks(run), expected);
  EXPECT_EQ(countNotNew(runEffect(101, 64, 48, 4, true), 64, 48), 0);
}

TEST(Sweeps, InsideOutInThePreviewEndsBeforeTheTopLeftBlock) {
  // 119 x 95, N = 32: blocks of 15 x 12 moving 12 a frame. The spiral is done as the block
  // reaches (-1, -1), before that position is painted.
  const EffectRun run = runEffect(101, 119, 95, 32, false);
  EXPECT_EQ(run.frames.front()[0], fresh({44, 35, 59, 47}));
  int wrong = 0;
  for (int y = 0; y < 95; ++y) {
    for (int x = 0; x < 119; ++x) {
      const bool inCorner = x < 14 && y < 11;
      wrong += (run.window.pixel(x, y) == newPixel(x, y)) == inCorner ? 1 : 0;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(Sweeps, OutsideInStartsAtTheCornerAndTurnsAtTheRightEdge) {
  // 80 x 40, N = 32: blocks of 10 x 5 moving 5 a frame from (0, 0); the right limit is
  // W - bw + 1 = 71, so the turning block pokes one pixel past the edge and is cut there.
  const EffectRun run = runEffect(102, 80, 40, 32, false);
  ASSERT_GT(run.frames.size(), 16u);
  EXPECT_EQ(run.frames[0][0], fresh({0, 0, 10, 5}));
  EXPECT_EQ(run.frames[1][0], fresh({5, 0, 15, 5}));
  EXPECT_EQ(run.frames[14][0], fresh({70, 0, 80, 5}));
  EXPECT_EQ(run.frames[15][0], fresh({71, 0, 80, 5}));
  EXPECT_EQ(run.frames[16][0], fresh({71, 5, 80, 10}));
}

TEST(Sweeps, AlwaysEndWithinTheFrameBoundAndCopyOnlyInsideThePicture) {
  struct Size {
    int width, height, steps;
  };
  const Size sizes[] = {{1, 1, 1},  {1, 40, 4},  {40, 1, 4},     {119, 95, 32}, {101, 67, 7},
                        {3, 2, 50}, {200, 9, 3}, {9, 200, 1000}, {16, 16, 1}};
  for (int effect : {101, 102}) {
    for (const Size& s : sizes) {
      SCOPED_TRACE(::testing::Message()
                   << effect << " at " << s.width << "x" << s.height << " N " << s.steps);
      const EffectRun run = runEffect(effect, s.width, s.height, s.steps, false);
      EXPECT_LE(run.frames.size(), static_cast<std::size_t>(4 * s.steps + 1));
      for (const auto& frame : run.frames) {
        for (const RecordedCopy& copy : frame) {
          EXPECT_EQ(copy.source, PieceSource::New);
          EXPECT_EQ(copy.sourceRect, copy.destRect);
          EXPECT_FALSE(copy.destRect.isEmpty());
          EXPECT_TRUE(copy.destRect.left >= 0 && copy.destRect.top >= 0 &&
                      copy.destRect.right <= s.width && copy.destRect.bottom <= s.height);
        }
      }
      EXPECT_EQ(countNotNew(runEffect(effect, s.width, s.height, s.steps, true), s.width, s.height),
                0);
    }
  }
}

TEST(Sweeps, StopAtTheSkipFlag) {
  // The flag rises during frame 4; no frame follows it.
  for (int effect : {101, 102}) {
    const EffectRun run = runEffect(effect, {119, 95, 32, false, 3});
    EXPECT_EQ(run.frames.size(), 4u) << effect;
  }
}

}  // namespace
}  // namespace glimmer::test
