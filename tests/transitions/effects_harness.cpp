/*
 * Plays one effect over an old picture and turns what reached the window into data a test can
 * compare. runEffect paints the old picture on a recording window, runs the effect, sorts the
 * recorded copies into frames and keeps the window's last pixels, which countNotNew checks against
 * the colours newPixel gives by position. The skip flag lives in the shared testTransitions()
 * state, so runs must follow one another, not overlap.
 */
#include "effects_harness.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/graphics/pixel_transfer.h"
#include "core/transitions/effect_registry.h"
#include "core/transitions/transition_control.h"
#include "core/transitions/transition_frames.h"
#include "transition_test_support.h"

namespace glimmer::test {

namespace {

Bitmap32 makeOldPicture(int width, int height) {
  Bitmap32 picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, oldPixel(x, y));
  }
  return picture;
}

}  // namespace

// x fills the low 12 bits and y the next 12, so values are distinct only while both stay below
// 4096. Position (3, 2) gives 0xFF002003.
Pixel32 newPixel(int x, int y) {
  return 0xFF000000u | (static_cast<Pixel32>(y & 0xFFF) << 12) | static_cast<Pixel32>(x & 0xFFF);
}

// Clearing the top bit turns the top byte into 0x7F, so no old pixel can equal a new one, whatever
// their positions.
Pixel32 oldPixel(int x, int y) {
  return newPixel(x, y) & 0x7FFFFFFFu;
}

Bitmap32 makeNewPicture(int width, int height) {
  Bitmap32 picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, newPixel(x, y));
  }
  return picture;
}

EffectRun runEffect(int effect, const EffectRunOptions& options) {
  resetTransitionState();
  // The window is larger than the picture, which sits at its top left over kOutsideColor.
  RecordingSurface window(options.width + kWindowMargin, options.height + kWindowMargin,
                          kOutsideColor);
  window.keepSnapshots(false);
  const Bitmap32 oldPicture = makeOldPicture(options.width, options.height);
  transferRect(window.screen(), oldPicture.bounds(), oldPicture, oldPicture.bounds(),
               TransferMode{}, window.screen().bounds());
  InlineDispatcher ui;
  VirtualClock clock;
  TransitionFrames frames(makeNewPicture(options.width, options.height), oldPicture, window, ui,
                          clock, testTransitions(), /*frameDelay=*/9, options.steps);
  window.watch(&frames);
  window.onCopy([&options](const CopyRecord& copy) {
    // Frames count from 1: a limit of 2 raises the flag at the first copy of frame 3, so three
    // frames are recorded.
    if (options.skipAfterFrames > 0 && copy.frame > options.skipAfterFrames)
      testTransitions().TransSkip = true;
  });
  RunEffect(frames, effect);
  // Drops a raised skip flag before the next run or test can see it.
  resetTransitionState();
  EffectRun run;
  for (const CopyRecord& copy : window.copies()) {
    // Frame numbers may jump when a frame copied nothing; the resize gives such frames an empty
    // list.
    if (static_cast<int>(run.frames.size()) < copy.frame) run.frames.resize(copy.frame);
    // This check does not stop the run: an unexpected source is still recorded, as New.
    EXPECT_NE(copy.source, PictureRole::Other);
    const PieceSource source = copy.source == PictureRole::Old    ? PieceSource::Old
                               : copy.source == PictureRole::Work ? PieceSource::Work
                                                                  : PieceSource::New;
    run.frames[copy.frame - 1].push_back({source, copy.srcRect, copy.dstRect});
  }
  // Frames that made no copy still count.
  run.frames.resize(std::max<std::size_t>(run.frames.size(), frames.FrameNumber));
  if (options.finalCopy) {
    transferRect(window.screen(), frames.NewPicture.bounds(), frames.NewPicture,
                 frames.NewPicture.bounds(), TransferMode{}, window.screen().bounds());
  }
  run.window = window.screen();
  return run;
}

int countNotNew(const EffectRun& run, int width, int height) {
  int count = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) count += run.window.pixel(x, y) != newPixel(x, y) ? 1 : 0;
  }
  return count;
}

}  // namespace glimmer::test
