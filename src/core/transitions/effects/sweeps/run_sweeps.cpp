#include "core/transitions/effects/sweeps/run_sweeps.h"

#include <cstdint>

#include "core/transitions/effects/sweeps/sweep_spiral.h"

namespace glimmer {

void RunSweeps(TransitionFrames& frames, int subIndex) {
  if (subIndex != 1 && subIndex != 2) return;
  SweepSpiral spiral(subIndex == 1, frames.PicWidth, frames.PicHeight, frames.TransSteps);
  // 4 N + 1 frames at most, whatever the turns do: a block that stalls (a picture of no height
  // gives it no speed) or jumps past its limits still ends.
  const std::int64_t lastFrame = 4 * std::int64_t{frames.TransSteps};
  bool done = false;
  for (std::int64_t j = 0; !done && j <= lastFrame && !frames.stopRequested(); ++j) {
    frames.startFrame();
    const Rect block = spiral.block();
    // A block wholly outside the picture has nothing to copy.
    if (!block.isEmpty()) {
      frames.SrcRect = frames.DstRect = block;
      frames.PaintNew();
    }
    frames.FrameWait();
    spiral.advance();
    done = spiral.done();
  }
}

}  // namespace glimmer
