#include "core/transitions/effects/shapes/run_shapes.h"

#include <cstdint>

#include "core/transitions/effects/shapes/shape_region.h"
#include "core/transitions/effects/shapes/triangle_grid.h"

namespace glimmer {
namespace {

constexpr int kBase = 76;
constexpr int kEffectsInFamily = 19;

// Copies the new picture into the work picture through region; what the region leaves out
// keeps what earlier frames painted. Pixels that earlier frames already took from the new
// picture would only be copied onto themselves, so the copy skips them: the work picture is
// the same, but most frames of a growing shape then move a thin band instead of the picture.
void paintNewThrough(TransitionFrames& frames, const Region& region, Region& painted) {
  Surface& work = frames.WorkSurface;
  work.intersectClip(region - painted);
  const Rect box = work.clipBox();
  work.copyRect(box, frames.NewPicture, box);
  work.removeClip();
  painted |= region;
}

void showWorkPicture(TransitionFrames& frames) {
  frames.SrcRect = frames.WorkPicture.bounds();
  frames.DstRect = frames.SrcRect;
  frames.PaintWork();
}

}  // namespace

void RunShapes(TransitionFrames& frames, int subIndex) {
  if (subIndex < 1 || subIndex > kEffectsInFamily) return;
  const int effect = subIndex + kBase;
  frames.WorkSurface.draw({0, 0}, frames.OldPicture);
  ShapeFrame frame{0, frames.PicWidth, frames.PicHeight, frames.TransSteps};
  Region painted;  // where the work picture already shows the new picture
  // N + 1 frames, i = 0 to N; Triangles ends early by moving i past N itself.
  while (frame.i <= frame.n && !frames.stopRequested()) {
    frames.startFrame();
    if (effect == kTrianglesEffect) frame.i = trianglesCounter(frame.i, frame.n);
    paintNewThrough(frames, ShapeRegion(effect, frame), painted);
    ++frame.i;
    showWorkPicture(frames);
    frames.FrameWait();
  }
}

}  // namespace glimmer
