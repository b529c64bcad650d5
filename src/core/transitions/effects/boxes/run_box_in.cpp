#include "core/transitions/effects/boxes/run_box_in.h"

#include "core/transitions/effects/boxes/box_in_picture.h"
#include "core/transitions/effects/boxes/centred_box.h"

namespace glimmer {

void RunBoxIn(TransitionFrames& frames, int /*subIndex*/) {
  const int width = frames.PicWidth;
  const int height = frames.PicHeight;
  const int step = BoxStep(width, frames.TransSteps);
  BoxInPicture picture(frames);
  // f = W div 2, W div 2 - d, ... while f > 0: the last frame keeps a box at most 2d wide.
  RunCounterLoop(frames, width / 2, 1, -step, [&](int f) {
    picture.compose(CentredBox(f, width, height));
    frames.SrcRect = {0, 0, width, height};
    frames.DstRect = frames.SrcRect;
    frames.PaintWork();
  });
}

}  // namespace glimmer
