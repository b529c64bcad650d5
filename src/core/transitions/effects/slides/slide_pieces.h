#pragma once

#include <vector>

#include "core/graphics/rect.h"
#include "core/transitions/effects/pieces/fold_piece.h"
#include "core/transitions/effects/pieces/piece_source.h"
#include "core/transitions/effects/pieces/slide_piece.h"
#include "core/transitions/effects/slides/slide_layouts.h"

namespace glimmer {

// The pieces of one slide effect during its run. Each frame steps every piece and hands the
// copies to copy(PieceSource, sourceRect, destRect): slides first, then bands, skipping pieces
// that have nothing to copy. Pieces are made once; frames allocate nothing.
class SlidePieces {
 public:
  SlidePieces(const SlideLayout& layout, int width, int height);

  // Returns whether any piece has steps left after this frame.
  template <typename Copy>
  bool paintFrame(Copy&& copy) {
    bool stepsRemain = false;
    for (TSlide& slide : slides_) {
      stepsRemain = slide.Step() || stepsRemain;
      if (!slide.HasNothingToCopy()) copy(slide.Source(), slide.SourceRect(), slide.DestRect());
    }
    for (TFold& band : bands_) {
      stepsRemain = band.Step() || stepsRemain;
      if (!band.HasNothingToCopy()) copy(PieceSource::New, band.SourceRect(), band.DestRect());
    }
    return stepsRemain;
  }

 private:
  std::vector<TSlide> slides_;
  std::vector<TFold> bands_;
};

}  // namespace glimmer
