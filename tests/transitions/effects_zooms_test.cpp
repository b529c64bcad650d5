/*
 * Tests effects 103 to 114, which scale one, two or four pieces of the new picture into the work
 * picture and copy each grown piece to the same place on the window. Expected rectangles are
 * worked out by hand for sizes that divide evenly and for some that need rounding. The final copy
 * is switched off in the runEffect calls, so a complete last frame is the effect's own doing.
 * runEffectWithSnapshots serves where the pixels of an intermediate frame matter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/transitions/effects/zooms/zoom_layouts.h"
#include "effects_harness.h"
#include "effects_snapshots.h"

namespace glimmer::test {
namespace {

// Source and destination are equal because the scaling has already happened in the work picture.
// The copy to the window does not stretch.
RecordedCopy composed(Rect r) {
  return {PieceSource::Work, r, r};
}

TEST(ZoomEffects, ZoomInStartsWithTheWholePictureShrunkToAQuarter) {
  // 80 x 40, N = 4: the first target is (rnd(3W/8), rnd(3H/8), rnd(5W/8), rnd(5H/8)).
  const Bitmap32 newPicture = makeNewPicture(80, 40);
  const SnapshotRun run = runEffectWithSnapshots(103, newPicture, colourfulPicture(80, 40, 7), 4);
  ASSERT_EQ(run.frames.size(), 4u);
  ASSERT_EQ(run.frames[0], std::vector<RecordedCopy>{composed({30, 15, 50, 25})});
  const Bitmap32& first = run.windows[0];
  int wrong = 0;
  // The target is 20 x 10, a quarter of the picture each way, so one target pixel spans 4 source
  // pixels. Its first pixel takes source (2, 2) and its last one (78, 38).
  for (int j = 0; j < 10; ++j) {
    for (int i = 0; i < 20; ++i) {
      // Nearest resampling takes the source pixel under each target pixel's centre.
      wrong += first.pixel(30 + i, 15 + j) != newPixel(4 * i + 2, 4 * j + 2) ? 1 : 0;
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(run.frames[3], std::vector<RecordedCopy>{composed({0, 0, 80, 40})});
  EXPECT_EQ(run.windows[3].pixel(79, 39), newPixel(79, 39));
}

// With N = 1 the first frame is also the last, so there is no smaller stage to see.
TEST(ZoomEffects, ZoomFromUpLeftWithOneStepDrawsTheWholePictureAtFullSize) {
  const EffectRun run = runEffect(104, 37, 23, 1, /*finalCopy=*/false);
  ASSERT_EQ(run.frames.size(), 1u);
  EXPECT_EQ(run.frames[0], std::vector<RecordedCopy>{composed({0, 0, 37, 23})});
  EXPECT_EQ(countNotNew(run, 37, 23), 0);
}

TEST(ZoomEffects, DoorHalvesMeetInTheMiddleWithTheLargerHalfOnTheRight) {
  // Only the odd width shows which half takes the extra column: 101 / 2 = 50 leaves 50 columns for
  // the left half and 51 for the right.
  for (const int width : {100, 101}) {
    SCOPED_TRACE(width);
    const std::vector<ZoomStart> halves = MakeZoomPieces(112, width, 10, 4);
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[0].source, (Rect{0, 0, width / 2, 10}));
    EXPECT_EQ(halves[1].source, (Rect{width / 2, 0, width, 10}));
    const EffectRun run = runEffect(112, width, 10, 4, /*finalCopy=*/false);
    ASSERT_EQ(run.frames.size(), 4u);
    // Both halves reach W/2 = 50 or 50.5, which rounds to 50.
    const std::vector<RecordedCopy> last = {composed({0, 0, 50, 10}), composed({50, 0, width, 10})};
    EXPECT_EQ(run.frames[3], last);
  }
}

TEST(ZoomEffects, VerticalDoorAndQuattroEndOnTheirParts) {
  // 2.5 pixels a step: the upper half's first edge rounds down to 2, the lower one's to 38.
  const EffectRun door = runEffect(113, 30, 40, 8, /*finalCopy=*/false);
  ASSERT_EQ(door.frames.size(), 8u);
  // Both edges are ties, 2.5 and 37.5, and each lands on the even neighbour. The two strips are
  // therefore 2 pixels high.
  EXPECT_EQ(door.frames[0],
            (std::vector<RecordedCopy>{composed({0, 0, 30, 2}), composed({0, 38, 30, 40})}));
  EXPECT_EQ(countNotNew(door, 30, 40), 0);
  const EffectRun quattro = runEffect(114, 40, 24, 2, /*finalCopy=*/false);
  ASSERT_EQ(quattro.frames.size(), 2u);
  // Each quarter grows out of its own centre: (10, 6) and so on, by (5, 3) a step.
  EXPECT_EQ(quattro.frames[0],
            (std::vector<RecordedCopy>{composed({5, 3, 15, 9}), composed({25, 3, 35, 9}),
                                       composed({5, 15, 15, 21}), composed({25, 15, 35, 21})}));
  EXPECT_EQ(countNotNew(quattro, 40, 24), 0);
}

struct ZoomFrameCase {
  int effect;
  std::size_t piecesPerFrame;
  Rect firstTargetAt100x40;  // N = 5
};

TEST(ZoomEffects, EveryEffectHasNFramesAndStartsFromItsCornerOrEdge) {
  // With N = 5 a whole picture grows by 20 x 8 a step and a door half by 10 columns or 4 rows. The
  // first quarter of 114 is 50 x 20 around (25, 10) and grows by 5 x 2 to each side, which gives
  // {20, 8, 30, 12}.
  const ZoomFrameCase cases[] = {
      {103, 1, {40, 16, 60, 24}}, {104, 1, {0, 0, 20, 8}},     {105, 1, {80, 0, 100, 8}},
      {106, 1, {0, 32, 20, 40}},  {107, 1, {80, 32, 100, 40}}, {108, 1, {0, 0, 20, 40}},
      {109, 1, {0, 0, 100, 8}},   {110, 1, {80, 0, 100, 40}},  {111, 1, {0, 32, 100, 40}},
      {112, 2, {0, 0, 10, 40}},   {113, 2, {0, 0, 100, 4}},    {114, 4, {20, 8, 30, 12}},
  };
  for (const ZoomFrameCase& c : cases) {
    SCOPED_TRACE(c.effect);
    const EffectRun run = runEffect(c.effect, 100, 40, 5, /*finalCopy=*/false);
    ASSERT_EQ(run.frames.size(), 5u);
    for (const auto& frame : run.frames) EXPECT_EQ(frame.size(), c.piecesPerFrame);
    // Only the first piece is compared here; the others are covered by their number and by the
    // complete last frame.
    EXPECT_EQ(run.frames[0][0], composed(c.firstTargetAt100x40));
    EXPECT_EQ(countNotNew(run, 100, 40), 0);
    EXPECT_EQ(runEffect(c.effect, 100, 40, 1, false).frames.size(), 1u);
  }
}

TEST(ZoomEffects, TargetsStayInsideThePictureAtOddAndTinySizes) {
  struct Size {
    int width, height, steps;
  };
  // At a width or height of 1 the integer half is 0, so a piece can be empty. strayCopies accepts
  // that, and the number of frames must still be N.
  const Size sizes[] = {{1, 1, 1}, {1, 9, 4}, {9, 1, 4}, {3, 2, 5}, {119, 95, 32}, {101, 67, 7}};
  for (int effect = 103; effect <= 114; ++effect) {
    for (const Size& size : sizes) {
      SCOPED_TRACE(::testing::Message() << "effect " << effect << " at " << size.width << "x"
                                        << size.height << " N " << size.steps);
      const EffectRun run = runEffect(effect, size.width, size.height, size.steps, false);
      EXPECT_EQ(run.frames.size(), static_cast<std::size_t>(size.steps));
      EXPECT_EQ(strayCopies(run.frames, size.width, size.height), 0);
    }
  }
}

}  // namespace
}  // namespace glimmer::test
