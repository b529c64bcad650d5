/*
 * Makes the bands of one unfold effect once, then copies the new picture through them on every
 * frame of the stepper loop. The band tables go by effect number, so the base is added first:
 * sub-index 1 becomes 23.
 */
#include "core/transitions/effects/unfolds/run_unfolds.h"

#include "core/transitions/effects/unfolds/unfold_bands.h"
#include "core/transitions/effects/unfolds/unfold_pieces.h"

namespace glimmer {

// Sub-index 1 to 42 stands for effects 23 to 64.
void RunUnfolds(TransitionFrames& frames, int subIndex) {
  constexpr int kBase = 22;
  if (subIndex < 1 || subIndex > 42) return;
  UnfoldPieces pieces(
      MakeUnfoldBands(subIndex + kBase, frames.PicWidth, frames.PicHeight, frames.TransSteps),
      frames.PicWidth, frames.PicHeight);
  const auto copy = [&frames](const Rect& sourceRect, const Rect& destRect) {
    frames.SrcRect = sourceRect;
    frames.DstRect = destRect;
    frames.PaintNew();
  };
  RunStepperLoop(frames, [&] { return pieces.paintFrame(copy); });
}

}  // namespace glimmer
