#include "core/transitions/effects/boxes/run_box_out.h"

#include "core/transitions/effects/boxes/centred_box.h"

namespace glimmer {

void RunBoxOut(TransitionFrames& frames, int /*subIndex*/) {
  const int width = frames.PicWidth;
  const int height = frames.PicHeight;
  const int step = BoxStep(width, frames.TransSteps);
  // f = d, 2d, ... while f < W div 2 + d: the last box reaches or passes the edges.
  RunCounterLoop(frames, step, width / 2 + step - 1, step, [&](int f) {
    const Rect box = CentredBox(f, width, height);
    frames.SrcRect = box;
    frames.DstRect = box;
    frames.PaintNew();
  });
}

}  // namespace glimmer
