#pragma once

#include <vector>

#include "core/transitions/effects/pieces/fold_piece.h"
#include "core/transitions/effects/pieces/slide_piece.h"

namespace glimmer {

// The pieces of one slide effect, in the order they are made and painted: slides first, then
// bands (only Door Open has bands).
struct SlideLayout {
  std::vector<SlideSpec> slides;
  std::vector<FoldSpec> bands;
};

// Pieces of slide effect 1 to 22 for a picture of width x height and step count n (below 1
// counts as 1). Any other effect number gives no pieces.
SlideLayout MakeSlideLayout(int effect, int width, int height, int n);

}  // namespace glimmer
