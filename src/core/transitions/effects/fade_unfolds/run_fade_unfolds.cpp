#include "core/transitions/effects/fade_unfolds/run_fade_unfolds.h"

#include "core/graphics/bitmap_draw.h"
#include "core/transitions/effects/fade_unfolds/fade_unfold_bands.h"

namespace glimmer {
namespace {

void paintOpaqueEdge(TransitionFrames& frames, const TFold& band) {
  frames.SrcRect = band.SourceRect();
  frames.DstRect = band.DestRect();
  frames.PaintNew();
}

// The old picture's part under the band, with the band blended over it, composed in the work
// picture and sent. A band out of sight sends its empty rectangle and composes nothing.
void paintSoftEdge(TransitionFrames& frames, const TFoldFade& band) {
  frames.SrcRect = band.SourceRect();
  frames.DstRect = band.DestRect();
  if (!frames.SrcRect.isEmpty()) {
    surfaceCopy(frames.WorkPicture, frames.DstRect, band.UnderPicture(), frames.SrcRect);
    drawBitmap(frames.WorkPicture, {frames.SrcRect.left, frames.SrcRect.top}, band.Band());
  }
  frames.PaintWork();
}

}  // namespace

void RunFadeUnfolds(TransitionFrames& frames, int subIndex) {
  constexpr int kBase = 116;
  if (subIndex < 1 || subIndex > 4) return;
  const FadeUnfoldBands bands =
      MakeFadeUnfoldBands(subIndex + kBase, frames.PicWidth, frames.PicHeight, frames.TransSteps);
  TFold opaque;
  opaque.Init(bands.opaque, frames.PicWidth, frames.PicHeight);
  TFoldFade soft;
  soft.Init(bands.soft, frames.NewPicture, frames.OldPicture);
  RunStepperLoop(frames, [&] {
    const bool stepsRemain = opaque.Step();
    paintOpaqueEdge(frames, opaque);
    soft.Step();  // the opaque band alone decides how many frames there are
    paintSoftEdge(frames, soft);
    return stepsRemain;
  });
}

}  // namespace glimmer
