/*
 * Drives one band over the picture, one step per frame: the band's rectangle is copied from the
 * new picture, then the line at its front is stretched over what remains. With a single step the
 * loop ends before painting.
 */
#include "core/transitions/effects/line_drops/run_line_drop.h"

#include "core/transitions/effects/line_drops/line_drop_shapes.h"
#include "core/transitions/effects/pieces/fold_piece.h"

namespace glimmer {

namespace {

void paintNew(TransitionFrames& frames, const Rect& sourceRect, const Rect& destRect) {
  frames.SrcRect = sourceRect;
  frames.DstRect = destRect;
  frames.PaintNew();
}

}  // namespace

void RunLineDrop(TransitionFrames& frames, int subIndex) {
  if (subIndex < 1 || subIndex > kLineDropCount) return;
  const int width = frames.PicWidth;
  const int height = frames.PicHeight;
  if (width <= 0 || height <= 0) return;
  TFold band;
  band.Init(MakeLineDropBand(subIndex, width, height, frames.TransSteps), width, height);
  for (;;) {
    frames.startFrame();
    // The step that uses up the band is not painted: the final copy completes the picture.
    if (!band.Step() || frames.stopRequested()) return;
    paintNew(frames, band.SourceRect(), band.DestRect());
    // Step has already moved the anchor, so it marks the band's front here: width 100 in 10 steps
    // first paints 0 to 10, then smears column 10 over 10 to 100.
    const LineSmear smear = MakeLineSmear(subIndex, band.X(), band.Y(), width, height);
    if (!smear.destRect.isEmpty()) paintNew(frames, smear.sourceRect, smear.destRect);
    frames.FrameWait();
  }
}

}  // namespace glimmer
