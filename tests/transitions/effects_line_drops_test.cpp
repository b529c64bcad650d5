/*
 * Checks effects 65 to 68, which uncover the new picture band by band and fill the area still
 * ahead with one stretched line of it. The tests run each effect through runEffect without the
 * final copy, so both the copies per frame and the unfinished window can be examined. Within a
 * frame the band comes first and the smear second, and the checks index the copies in that order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects_harness.h"

namespace glimmer::test {
namespace {

RecordedCopy newCopy(Rect source, Rect dest) {
  return {PieceSource::New, source, dest};
}

struct FirstFrameCase {
  int effect;
  int width, height;
  Rect band;
  Rect smearSource;
  Rect smearDest;
};

TEST(LineDrops, FirstFrameCopiesTheBandThenSmearsTheLineAtTheNextAnchor) {
  // With 100 pixels and 4 steps a band is 25 wide. Effect 65 paints [0, 25) and stretches column
  // 25, the first one still ahead, over [25, 100). Effect 66 paints [75, 100) and its next anchor
  // is 75, so its line is the band's own first column, stretched over [0, 75). Effects 67 and 68
  // do the same with rows.
  const FirstFrameCase cases[] = {
      {65, 100, 10, {0, 0, 25, 10}, {25, 0, 26, 10}, {25, 0, 100, 10}},
      {66, 100, 10, {75, 0, 100, 10}, {75, 0, 76, 10}, {0, 0, 75, 10}},
      {67, 10, 100, {0, 0, 10, 25}, {0, 25, 10, 26}, {0, 25, 10, 100}},
      {68, 10, 100, {0, 75, 10, 100}, {0, 75, 10, 76}, {0, 0, 10, 75}},
  };
  for (const FirstFrameCase& c : cases) {
    SCOPED_TRACE(c.effect);
    const EffectRun run = runEffect(c.effect, c.width, c.height, 4, false);
    // Stops here if there is no frame, since frames[0] would then be out of range.
    ASSERT_FALSE(run.frames.empty());
    const std::vector<RecordedCopy> expected = {newCopy(c.band, c.band),
                                                newCopy(c.smearSource, c.smearDest)};
    EXPECT_EQ(run.frames[0], expected);
  }
}

TEST(LineDrops, FourStepsPaintThreeFramesAndLeaveTheRestToTheFinalCopy) {
  const EffectRun run = runEffect(65, 100, 10, 4, false);
  // The fourth step uses up the band and is not painted.
  ASSERT_EQ(run.frames.size(), 4u);
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    const int left = 25 * frame;
    const int next = left + 25;
    const std::vector<RecordedCopy> expected = {
        newCopy({left, 0, next, 10}, {left, 0, next, 10}),
        newCopy({next, 0, next + 1, 10}, {next, 0, 100, 10})};
    EXPECT_EQ(run.frames[frame], expected);
  }
  // The unpainted step still counts as a frame, so the list has a fourth, empty entry.
  EXPECT_TRUE(run.frames[3].empty());
  // Uncovered up to 75; beyond it column 75 of the new picture, stretched.
  for (int y = 0; y < 10; ++y) {
    EXPECT_EQ(run.window.pixel(74, y), newPixel(74, y));
    EXPECT_EQ(run.window.pixel(75, y), newPixel(75, y));
    EXPECT_EQ(run.window.pixel(99, y), newPixel(75, y));
  }
  // Column 75 is right even though it comes from the smear, because it is the smear's own source.
  // Columns 76 to 99 show its colour instead of theirs: 24 columns of 10 rows.
  EXPECT_EQ(countNotNew(run, 100, 10), 24 * 10);
}

// The only step uses up the band at once, so the old picture stays on all 200 pixels until the
// final copy.
TEST(LineDrops, OneStepPaintsNothing) {
  for (int effect = 65; effect <= 68; ++effect) {
    SCOPED_TRACE(effect);
    const EffectRun run = runEffect(effect, 20, 10, 1, false);
    ASSERT_EQ(run.frames.size(), 1u);
    EXPECT_TRUE(run.frames[0].empty());
    EXPECT_EQ(countNotNew(run, 20, 10), 20 * 10);
  }
}

TEST(LineDrops, ASmearOnANarrowPictureTakesItsLineFromInside) {
  // One column, N = 4: the anchor moves by a quarter pixel, so after the first move it rounds
  // to 1, one past the last column. The smear then takes column 0, and once the anchor rounds
  // to 0 nothing is left ahead of the band.
  const EffectRun run = runEffect(66, 1, 3, 4, false);
  ASSERT_EQ(run.frames.size(), 4u);
  // The anchor goes from 1 to 0.75, which rounds to 1, so the smear still has column 0 to fill and
  // coincides with the band. The next move gives 0.5, which rounds to the even 0, and the second
  // frame has a single copy.
  const std::vector<RecordedCopy> first = {newCopy({0, 0, 1, 3}, {0, 0, 1, 3}),
                                           newCopy({0, 0, 1, 3}, {0, 0, 1, 3})};
  EXPECT_EQ(run.frames[0], first);
  EXPECT_EQ(run.frames[1].size(), 1u);
  EXPECT_EQ(countNotNew(run, 1, 3), 0);
}

struct Size {
  int width, height, steps;
};

// Besides ordinary sizes these include single rows and columns and pictures with fewer pixels than
// steps, such as 3 x 2 with 5, where the anchor moves less than a pixel per step and rounding
// decides.
constexpr Size kSizes[] = {{64, 48, 4}, {119, 95, 32}, {101, 67, 7}, {37, 23, 13}, {1, 1, 1},
                           {3, 2, 5},   {7, 3, 9},     {2, 9, 3},    {1, 7, 4},    {7, 1, 4}};

// Right and bottom are exclusive, so they may equal the width and height.
bool inside(const Rect& r, int width, int height) {
  return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height;
}

TEST(LineDrops, BandsCopyInPlaceAndSmearsStretchALineFromInsideThePicture) {
  for (int effect = 65; effect <= 68; ++effect) {
    const bool columns = effect <= 66;
    for (const Size& size : kSizes) {
      SCOPED_TRACE(::testing::Message() << "effect " << effect << " at " << size.width << "x"
                                        << size.height << " N " << size.steps);
      const EffectRun run = runEffect(effect, size.width, size.height, size.steps, false);
      ASSERT_EQ(run.frames.size(), static_cast<std::size_t>(size.steps));
      for (const auto& frame : run.frames) {
        ASSERT_LE(frame.size(), 2u);
        for (const RecordedCopy& copy : frame) {
          EXPECT_EQ(copy.source, PieceSource::New);
          // Empty rectangles copy no pixels, so their position is not checked.
          EXPECT_TRUE(copy.destRect.isEmpty() || inside(copy.destRect, size.width, size.height));
          EXPECT_TRUE(copy.sourceRect.isEmpty() ||
                      inside(copy.sourceRect, size.width, size.height));
        }
        // A frame with one copy has no smear, and the last frame may have none at all; the checks
        // below need the pair.
        if (frame.size() < 2) continue;
        EXPECT_EQ(frame[0].sourceRect, frame[0].destRect);
        const Rect& line = frame[1].sourceRect;
        EXPECT_EQ(columns ? line.width() : line.height(), 1);
        // When nothing is left ahead, the smear must be left out, not made with an empty target.
        EXPECT_FALSE(frame[1].destRect.isEmpty());
      }
    }
  }
}

}  // namespace
}  // namespace glimmer::test
