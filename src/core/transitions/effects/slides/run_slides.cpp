/*
 * Makes the pieces of one slide effect once, then has the stepper loop ask for a frame's copies.
 * Each copy passes through the shared SrcRect and DstRect of frames, so both are set before
 * PaintOld or PaintNew is called.
 */
#include "core/transitions/effects/slides/run_slides.h"

#include "core/transitions/effects/slides/slide_layouts.h"
#include "core/transitions/effects/slides/slide_pieces.h"

namespace glimmer {

void RunSlides(TransitionFrames& frames, int subIndex) {
  SlidePieces pieces(
      MakeSlideLayout(subIndex, frames.PicWidth, frames.PicHeight, frames.TransSteps),
      frames.PicWidth, frames.PicHeight);
  const auto copy = [&frames](PieceSource source, const Rect& sourceRect, const Rect& destRect) {
    frames.SrcRect = sourceRect;
    frames.DstRect = destRect;
    if (source == PieceSource::Old) {
      frames.PaintOld();
    } else {
      frames.PaintNew();
    }
  };
  RunStepperLoop(frames, [&] { return pieces.paintFrame(copy); });
}

}  // namespace glimmer
