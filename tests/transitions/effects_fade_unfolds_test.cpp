/*
 * Checks effects 117 to 120, in which an opaque band of the new picture advances with a soft band
 * in front of it that blends into the old one. The alpha ramps and the band geometry are tested on
 * their own first or alongside, then whole runs are compared through their recorded copies and
 * window snapshots. In a frame's list, copy 0 is the opaque band and copy 1 the soft band, and the
 * tests index them in that order. Expected soft pixels are rebuilt from rampAlphas and the two
 * untouched pictures.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/graphics/blend_rule.h"
#include "core/transitions/effects/fade_unfolds/fade_unfold_bands.h"
#include "core/transitions/effects/pieces/fold_fade_piece.h"
#include "effects_harness.h"
#include "effects_snapshots.h"

namespace glimmer::test {
namespace {

// The new picture comes first here but second in blendWithAlpha, which takes the old pixel as the
// one blended onto. A falling ramp thus runs from the new picture at 255 to the old one at 0.
Pixel32 softPixel(const Bitmap32& newPicture, const Bitmap32& oldPicture, int x, int y,
                  std::uint8_t alpha) {
  return blendWithAlpha(oldPicture.pixel(x, y), newPicture.pixel(x, y), alpha);
}

TEST(FadeUnfoldEffects, RampsFallOrRiseByCeilingStepsAndAOnePixelBandIsOpaque) {
  // Counted from the transparent end, place k holds 255 * k / 9 rounded up: 28.3 gives 29 and 56.7
  // gives 57.
  const std::vector<std::uint8_t> falling = {255, 227, 199, 170, 142, 114, 85, 57, 29, 0};
  // An exact mirror, so the rounding also starts from the transparent end and not from the left or
  // top.
  const std::vector<std::uint8_t> rising(falling.rbegin(), falling.rend());
  EXPECT_EQ(rampAlphas(RampMode::FallsToRight, 10), falling);
  EXPECT_EQ(rampAlphas(RampMode::FallsDown, 10), falling);
  EXPECT_EQ(rampAlphas(RampMode::RisesToRight, 10), rising);
  EXPECT_EQ(rampAlphas(RampMode::RisesDown, 10), rising);
  EXPECT_EQ(rampAlphas(RampMode::FallsToRight, 2), (std::vector<std::uint8_t>{255, 0}));
  // No ramp to spread over one pixel: the band shows the new picture.
  for (const RampMode mode :
       {RampMode::FallsToRight, RampMode::RisesToRight, RampMode::FallsDown, RampMode::RisesDown}) {
    EXPECT_EQ(rampAlphas(mode, 1), std::vector<std::uint8_t>{255});
  }
}

TEST(FadeUnfoldEffects, FirstFrameFromLeftHasTheOpaqueBandThenTheSoftOne) {
  // 100 x 20, N = 4: opaque [0, 25), soft [25, 35) falling from the new to the old picture.
  const Bitmap32 newPicture = colourfulPicture(100, 20, 11);
  const Bitmap32 oldPicture = colourfulPicture(100, 20, 12);
  const SnapshotRun run = runEffectWithSnapshots(117, newPicture, oldPicture, 4);
  ASSERT_EQ(run.frames.size(), 4u);
  const std::vector<RecordedCopy> first = {{PieceSource::New, {0, 0, 25, 20}, {0, 0, 25, 20}},
                                           {PieceSource::Work, {25, 0, 35, 20}, {25, 0, 35, 20}}};
  EXPECT_EQ(run.frames[0], first);
  const std::vector<std::uint8_t> ramp = rampAlphas(RampMode::FallsToRight, 10);
  int wrong = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 100; ++x) {
      // The ramp is indexed from the band's own left edge: column 25 takes ramp[0] = 255 and
      // column 34 takes ramp[9] = 0, which leaves the old pixel.
      const Pixel32 expected = x < 25   ? newPicture.pixel(x, y)
                               : x < 35 ? softPixel(newPicture, oldPicture, x, y, ramp[x - 25])
                                        : oldPicture.pixel(x, y);
      wrong += run.windows[0].pixel(x, y) != expected ? 1 : 0;
    }
  }
  EXPECT_EQ(wrong, 0);
  // One move of 100 / 4 = 25 further on, still directly ahead of the opaque part.
  EXPECT_EQ(run.frames[1][1].destRect, (Rect{50, 0, 60, 20}));
}

TEST(FadeUnfoldEffects, SoftBandIsClippedAtTheFarEdge) {
  // 100 x 4, N = 20: bands 5 wide moving 5, soft band 10 wide. Frame 19 puts the soft band
  // at [95, 105) from the left; from the right it stands at [-5, 5), shown from its corner
  // at 0 with the first half of its ramp.
  const Bitmap32 newPicture = colourfulPicture(100, 4, 21);
  const Bitmap32 oldPicture = colourfulPicture(100, 4, 22);
  const SnapshotRun fromLeft = runEffectWithSnapshots(117, newPicture, oldPicture, 20);
  ASSERT_EQ(fromLeft.frames.size(), 20u);
  EXPECT_EQ(fromLeft.frames[18][1].destRect, (Rect{95, 0, 100, 4}));
  // In the last frame the soft band would start at 100, past the edge. The copy is still recorded,
  // but as an empty rectangle.
  EXPECT_EQ(fromLeft.frames[19][1].destRect, (Rect{}));

  const SnapshotRun fromRight = runEffectWithSnapshots(118, newPicture, oldPicture, 20);
  ASSERT_EQ(fromRight.frames.size(), 21u);
  EXPECT_EQ(fromRight.frames[18][1].destRect, (Rect{0, 0, 5, 4}));
  const std::vector<std::uint8_t> ramp = rampAlphas(RampMode::RisesToRight, 10);
  int wrong = 0;
  for (int x = 0; x < 5; ++x) {
    // Column 0 is held to ramp[0] = 0, not to ramp[5] = 142: cutting the band at the left edge
    // does not shift its ramp.
    wrong += fromRight.windows[18].pixel(x, 2) != softPixel(newPicture, oldPicture, x, 2, ramp[x])
                 ? 1
                 : 0;
  }
  EXPECT_EQ(wrong, 0);
  // The extra frame repeats the soft band's last (empty) place; the opaque band ends at 0.
  EXPECT_TRUE(fromRight.frames[20][1].destRect.isEmpty());
}

TEST(FadeUnfoldEffects, BandsOfEachDirection) {
  // 50 x 30, N = 4.
  EXPECT_EQ(MakeFadeUnfoldBands(118, 50, 30, 4),
            (FadeUnfoldBands{{50, 0, -13, 30, -12.5, 0, 5},
                             {32, 0, 5, 30, -12.5, 0, 4, RampMode::RisesToRight}}));
  EXPECT_EQ(
      MakeFadeUnfoldBands(119, 50, 30, 4),
      (FadeUnfoldBands{{0, 0, 50, 8, 0, 7.5, 4}, {0, 8, 50, 3, 0, 7.5, 4, RampMode::FallsDown}}));
  // The soft band starts at 30 - 8 - 3 = 19, above the opaque one. The opaque band ends with N + 1
  // = 5 where the soft one has N = 4.
  EXPECT_EQ(MakeFadeUnfoldBands(120, 50, 30, 4),
            (FadeUnfoldBands{{0, 30, 50, -8, 0, -7.5, 5},
                             {0, 19, 50, 3, 0, -7.5, 4, RampMode::RisesDown}}));
}

struct FrameCountCase {
  int effect;
  std::size_t frames;
};

TEST(FadeUnfoldEffects, FromLeftAndUpTakeNFramesFromRightAndBottomOneMore) {
  const FrameCountCase cases[] = {{117, 6}, {118, 7}, {119, 6}, {120, 7}};
  for (const FrameCountCase& c : cases) {
    SCOPED_TRACE(c.effect);
    const EffectRun run = runEffect(c.effect, 60, 40, 6, /*finalCopy=*/false);
    EXPECT_EQ(run.frames.size(), c.frames);
    // Two copies are expected even in frames whose soft band has left the picture.
    for (const auto& frame : run.frames) EXPECT_EQ(frame.size(), 2u);
    EXPECT_EQ(countNotNew(run, 60, 40), 0);
    // Going from N = 6 to N = 1 takes away five frames, leaving one for 117 and 119 and two for
    // 118 and 120.
    EXPECT_EQ(runEffect(c.effect, 60, 40, 1, false).frames.size(), c.frames - 5);
  }
}

TEST(FadeUnfoldEffects, OnePixelSoftBandShowsTheNewPicture) {
  // W = 5: the soft band is ceil(0.5) = 1 pixel wide, right of the opaque band [0, 1).
  const Bitmap32 newPicture = colourfulPicture(5, 3, 31);
  const SnapshotRun run = runEffectWithSnapshots(117, newPicture, colourfulPicture(5, 3, 32), 5);
  ASSERT_EQ(run.frames.size(), 5u);
  EXPECT_EQ(run.frames[0][1].destRect, (Rect{1, 0, 2, 3}));
  for (int y = 0; y < 3; ++y) {
    // The top byte is forced to 0xFF in the expected value, so whatever the source picture holds
    // there must not reach the window.
    EXPECT_EQ(run.windows[0].pixel(1, y), newPicture.pixel(1, y) | 0xFF000000u);
  }
}

}  // namespace
}  // namespace glimmer::test
