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

// Stretches the piece and sends its target rectangle to the window. The target may round one
// pixel past the picture's edge; only its part inside is sent. An opaque stretch of a part
// writes every target pixel, so it is drawn straight into the window where the window keeps its
// pixels; a blended one mixes with what the work picture held, so it is composed there.
void paintPiece(TransitionFrames& frames, const TZoom& piece) {
  const Rect shown = intersectRects(piece.DestRect(), frames.WorkPicture.bounds());
  frames.DstRect = shown.isEmpty() ? Rect{} : shown;
  if (frames.NewPicture.drawMode == DrawMode::Opaque && !piece.SourceRect().isEmpty()) {
    frames.paintComposed([&frames, &piece](Bitmap32& pixels, const Rect& area) {
      transferRect(pixels, piece.DestRect(), frames.NewPicture, piece.SourceRect(),
                   transferModeOf(frames.NewPicture), area);
    });
    return;
  }
  drawBitmapStretched(frames.WorkPicture, piece.DestRect(), frames.NewPicture, piece.SourceRect());
  frames.SrcRect = frames.DstRect;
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
