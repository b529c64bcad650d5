/*
 * Lays out the pieces of one slide effect and hands RunStepperLoop a step that paints them through
 * a callback.
 */
#include "core/transitions/effect_families.h"
#include "core/transitions/effects/slide_layouts.h"
#include "core/transitions/effects/slide_pieces.h"

namespace glimmer {

void RunSlides(TransitionFrames& frames, int subIndex) {
  SlidePieces pieces(
      MakeSlideLayout(subIndex, frames.PicWidth, frames.PicHeight, frames.TransSteps),
      frames.PicWidth, frames.PicHeight);
  const auto copy = [&frames](PieceSource source, const Rect& sourceRect, const Rect& destRect) {
    // PaintOld and PaintNew take no arguments, so both rectangles must be set in frames first.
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
