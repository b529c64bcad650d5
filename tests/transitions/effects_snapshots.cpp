/*
 * Runs one effect from start to finish between two given pictures and returns what it copied, how
 * the window looked after each frame and what became of the new picture. The effect works on a
 * recording surface with a virtual clock, and the recording is sorted into frames only after it
 * has returned. A generator for test pictures and a counter of misplaced copies support the checks
 * on such runs.
 */
#include "effects_snapshots.h"

#include "core/graphics/pixel_transfer.h"
#include "core/transitions/effect_registry.h"
#include "core/transitions/transition_frames.h"
#include "transition_test_support.h"

namespace glimmer::test {

SnapshotRun runEffectWithSnapshots(int effect, const Bitmap32& newPicture,
                                   const Bitmap32& oldPicture, int steps) {
  resetTransitionState();
  RecordingSurface window(newPicture.width() + kWindowMargin, newPicture.height() + kWindowMargin,
                          kOutsideColor);
  // The old picture has to be on the window before the first frame, as an effect may leave parts
  // of it standing.
  transferRect(window.screen(), oldPicture.bounds(), oldPicture, oldPicture.bounds(),
               TransferMode{}, window.screen().bounds());
  InlineDispatcher ui;
  VirtualClock clock;
  TransitionFrames frames(newPicture, oldPicture, window, ui, clock, testTransitions(),
                          /*frameDelay=*/9, steps);
  // Must come before RunEffect, because the copies read back below are recorded while the effect
  // runs.
  window.watch(&frames);
  RunEffect(frames, effect);
  resetTransitionState();
  SnapshotRun run;
  // Sized by the frame count, so a frame without copies keeps an empty list. Frame numbers start
  // at 1, hence the frame - 1 below.
  run.frames.resize(static_cast<std::size_t>(frames.FrameNumber));
  for (const CopyRecord& copy : window.copies()) {
    const PieceSource source = copy.source == PictureRole::Old    ? PieceSource::Old
                               : copy.source == PictureRole::Work ? PieceSource::Work
                                                                  : PieceSource::New;
    run.frames[static_cast<std::size_t>(copy.frame - 1)].push_back(
        {source, copy.srcRect, copy.dstRect});
  }
  for (int frame = 1; frame <= frames.FrameNumber; ++frame) {
    run.windows.push_back(window.surfaceAfterFrame(frame));
  }
  run.newPictureAfter = frames.NewPicture;
  return run;
}

Bitmap32 colourfulPicture(int width, int height, unsigned seed) {
  Bitmap32 picture(width, height);
  unsigned state = seed;
  for (Pixel32& pixel : picture.pixels()) {
    // The unsigned arithmetic wraps around, so a seed yields the same picture every time. Seed 7
    // gives 1025555898 as its first pixel.
    state = state * 1664525u + 1013904223u;
    pixel = state;
  }
  return picture;
}

int strayCopies(const std::vector<std::vector<RecordedCopy>>& frames, int width, int height) {
  const auto inside = [width, height](const Rect& r) {
    // An empty rectangle counts as inside wherever it lies, but its source and destination must
    // still be equal.
    return r.isEmpty() || (r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height);
  };
  int stray = 0;
  for (const auto& frame : frames) {
    for (const RecordedCopy& copy : frame) {
      const bool inPlace = copy.sourceRect == copy.destRect;
      if (!inPlace || !inside(copy.sourceRect) || !inside(copy.destRect)) ++stray;
    }
  }
  return stray;
}

}  // namespace glimmer::test
