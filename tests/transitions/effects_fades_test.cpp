/*
 * Compares each frame of the crossfade (115) and the fade through black (116) with blends computed
 * here from the two source pictures. fadeLevelStep gives the distance between levels, and
 * blackFadeLayer turns a level into the picture to show and its strength. Two further tests check
 * the state the fades leave on the new picture and, for 115 to 120, that no copy strays outside.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/graphics/blend_rule.h"
#include "core/transitions/effects/fades/fade_levels.h"
#include "effects_harness.h"
#include "effects_snapshots.h"

namespace glimmer::test {
namespace {

// countDifferent loops over exactly this area, so a run checked with it has to use pictures of
// this size.
constexpr int kWidth = 23;
constexpr int kHeight = 7;

// Pixels of the picture area that differ from expected(x, y).
template <typename Expected>
int countDifferent(const Bitmap32& window, Expected&& expected) {
  int different = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) different += window.pixel(x, y) != expected(x, y) ? 1 : 0;
  }
  return different;
}

// Sets the top byte to 255, so the level passed to blendPixel is the only strength that varies in
// the expected blend.
Pixel32 opaque(Pixel32 pixel) {
  return pixel | 0xFF000000u;
}

// The frame count is the number of multiples of levelStep below 255, that is 254 / levelStep: 23
// gives 11 frames, the last at level 253. With N = 3 the step is 255 and no frame remains.
struct CrossfadeCase {
  int steps;
  int levelStep;
  int frames;
};

TEST(FadeEffects, CrossfadeBlendsTheNewPictureInByTheLevelOfEachFrame) {
  const Bitmap32 newPicture = colourfulPicture(kWidth, kHeight, 1);
  const Bitmap32 oldPicture = colourfulPicture(kWidth, kHeight, 2);
  // d = 765 div N, at least 1; frames at v = d, 2d, ... below 255.
  const CrossfadeCase cases[] = {{4, 191, 1}, {800, 1, 254}, {32, 23, 11}, {3, 255, 0}};
  for (const CrossfadeCase& c : cases) {
    SCOPED_TRACE(c.steps);
    EXPECT_EQ(fadeLevelStep(c.steps), c.levelStep);
    const SnapshotRun run = runEffectWithSnapshots(115, newPicture, oldPicture, c.steps);
    ASSERT_EQ(run.windows.size(), static_cast<std::size_t>(c.frames));
    for (int frame = 0; frame < c.frames; ++frame) {
      SCOPED_TRACE(frame);
      // Frame 0 already stands at the first step, not at 0. The cast loses nothing, because levels
      // stay below 255.
      const auto v = static_cast<std::uint8_t>((frame + 1) * c.levelStep);
      const RecordedCopy whole{PieceSource::Work, {0, 0, kWidth, kHeight}, {0, 0, kWidth, kHeight}};
      EXPECT_EQ(run.frames[frame], std::vector<RecordedCopy>{whole});
      EXPECT_EQ(countDifferent(run.windows[frame],
                               [&](int x, int y) {
                                 // The base is the original old picture, not the previous frame,
                                 // so the levels must not pile up from frame to frame.
                                 return blendPixel(oldPicture.pixel(x, y),
                                                   opaque(newPicture.pixel(x, y)), v);
                               }),
                0);
    }
  }
}

TEST(FadeEffects, FadeToBlackDarkensTheOldPictureThenBrightensTheNewOne) {
  const Bitmap32 newPicture = colourfulPicture(kWidth, kHeight, 3);
  const Bitmap32 oldPicture = colourfulPicture(kWidth, kHeight, 4);
  const SnapshotRun run = runEffectWithSnapshots(116, newPicture, oldPicture, 200);
  // d = 3: v = 3 ... 252.
  ASSERT_EQ(run.windows.size(), 84u);
  for (int frame = 0; frame < 84; ++frame) {
    SCOPED_TRACE(frame);
    // Follows from N = 200: 765 / 200 is 3, and 84 multiples of 3 lie below 255.
    const int v = 3 * (frame + 1);
    const BlackFadeLayer layer = blackFadeLayer(v);
    const Bitmap32& shown = layer.showsNew ? newPicture : oldPicture;
    EXPECT_EQ(countDifferent(run.windows[frame],
                             [&](int x, int y) {
                               // Both halves blend over the pixel value 0, so neither picture
                               // shows through the other.
                               return blendPixel(0, opaque(shown.pixel(x, y)),
                                                 static_cast<std::uint8_t>(layer.masterAlpha));
                             }),
              0);
  }
  // v = 3 ... 126 show the old picture at 249 ... 3, v = 129 ... 252 the new one at 4 ... 250.
  EXPECT_EQ(blackFadeLayer(3), (BlackFadeLayer{false, 249}));
  // The old picture's strength fits 255 - 2v and the new one's 2v - 254: 126 gives 3, and 129
  // gives 4.
  EXPECT_EQ(blackFadeLayer(126), (BlackFadeLayer{false, 3}));
  EXPECT_EQ(blackFadeLayer(129), (BlackFadeLayer{true, 4}));
  EXPECT_EQ(blackFadeLayer(252), (BlackFadeLayer{true, 250}));
  // Between the halves, v = 127 is black alone.
  EXPECT_EQ(blackFadeLayer(127), (BlackFadeLayer{true, 0}));
}

TEST(FadeEffects, TheFadesLeaveTheDrawStyleOfTheNewPictureForTheFinalCopy) {
  for (const int effect : {115, 116}) {
    SCOPED_TRACE(effect);
    const SnapshotRun run = runEffectWithSnapshots(effect, makeNewPicture(kWidth, kHeight),
                                                   colourfulPicture(kWidth, kHeight, 5), 20);
    // With N = 20 the level step is 38, so six frames run before this check and the fades have had
    // the chance to change these settings.
    EXPECT_EQ(run.newPictureAfter.drawMode, DrawMode::Opaque);
    EXPECT_EQ(run.newPictureAfter.masterAlpha, 255);
  }
}

TEST(FadeEffects, FadesAndFadingUnfoldsCopyOnlyWithinThePicture) {
  struct Size {
    int width, height, steps;
  };
  // N = 1 and N = 3 leave the two fades without frames, so those rows test only the unfolds; N =
  // 800 on 5 by 5 moves a band far less than a pixel a frame.
  const Size sizes[] = {{1, 1, 1},  {1, 9, 4},     {9, 1, 4},    {3, 2, 5},  {5, 5, 800},
                        {10, 4, 6}, {119, 95, 32}, {101, 67, 7}, {64, 48, 4}};
  for (int effect = 115; effect <= 120; ++effect) {
    for (const Size& size : sizes) {
      SCOPED_TRACE(::testing::Message() << "effect " << effect << " at " << size.width << "x"
                                        << size.height << " N " << size.steps);
      const EffectRun run = runEffect(effect, size.width, size.height, size.steps, false);
      EXPECT_EQ(strayCopies(run.frames, size.width, size.height), 0);
    }
  }
}

}  // namespace
}  // namespace glimmer::test
