#include "core/transitions/effects/zooms/run_zooms.h"

#include <vector>

#include "core/graphics/bitmap_draw.h"
#include "core/graphics/pixel_transfer.h"
#include "core/transitions/effects/pieces/zoom_piece.h"
#include "core/transitions/effects/zooms/zoom_layouts.h"

namespace glimmer {
namespace {

std::vector<TZoom> makePieces(const TransitionFrames& frames, int effect) {
  std::vector<TZoom> pieces;
  for (const ZoomStart& start :
       MakeZoomPieces(effect, frames.PicWidth, frames.PicHeight, frames.TransSteps)) {
    pieces.emplace_back().Init(start, frames.PicWidth, frames.PicHeight);
  }
  return pieces;
}

// Stretches the piece into the work picture and sends its target rectangle to the window. The
// target may round one pixel past the picture's edge; only its part inside is sent.
void paintPiece(TransitionFrames& frames, const TZoom& piece) {
  drawBitmapStretched(frames.WorkPicture, piece.DestRect(), frames.NewPicture, piece.SourceRect());
  const Rect shown = intersectRects(piece.DestRect(), frames.WorkPicture.bounds());
  frames.SrcRect = shown.isEmpty() ? Rect{} : shown;
  frames.DstRect = frames.SrcRect;
  frames.PaintWork();
}

}  // namespace

void RunZooms(TransitionFrames& frames, int subIndex) {
  constexpr int kBase = 102;
  if (subIndex < 1 || subIndex > 12) return;
  std::vector<TZoom> pieces = makePieces(frames, subIndex + kBase);
  RunStepperLoop(frames, [&] {
    bool stepsRemain = false;
    for (TZoom& piece : pieces) {
      stepsRemain = piece.Step() || stepsRemain;
      paintPiece(frames, piece);
    }
    return stepsRemain;
  });
}

}  // namespace glimmer
