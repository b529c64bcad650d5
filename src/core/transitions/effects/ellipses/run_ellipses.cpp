#include "core/transitions/effects/ellipses/run_ellipses.h"

#include <limits>
#include <optional>

#include "core/graphics/bitmap_draw.h"
#include "core/transitions/effects/ellipses/ellipse_regions.h"
#include "core/transitions/effects/pieces/new_picture_reveal.h"

namespace glimmer {

void RunEllipses(TransitionFrames& frames, int subIndex) {
  if (subIndex < 1 || subIndex > kEllipseCount) return;
  const int width = frames.PicWidth;
  const int height = frames.PicHeight;
  if (width <= 0 || height <= 0) return;
  drawBitmap(frames.WorkPicture, {0, 0}, frames.OldPicture);
  NewPictureReveal reveal(frames);
  bool done = false;
  // The frame that sets done is still painted. The counter stops at the int range, which only a
  // step count far beyond any screen could reach.
  for (int i = 0; !done && !frames.stopRequested() && i < std::numeric_limits<int>::max(); ++i) {
    frames.startFrame();
    const std::optional<Region> region =
        MakeEllipseRegion(subIndex, i, width, height, frames.TransSteps);
    if (region) reveal.reveal(*region);
    done = IsLastEllipseFrame(subIndex, i, frames.TransSteps);
    frames.SrcRect = {0, 0, width, height};
    frames.DstRect = frames.SrcRect;
    frames.PaintWork();
    frames.FrameWait();
  }
}

}  // namespace glimmer
