#pragma once

#include <vector>

#include "core/transitions/effects/pieces/fold_piece.h"

namespace glimmer {

// Bands of unfold effects 23 to 42 and line effects 43 to 64 (by effect number, not sub-index),
// in the order they are made and painted, for a picture of width x height and step count n
// (below 1 counts as 1). Any other effect number gives no bands.
std::vector<FoldSpec> MakeUnfoldBands(int effect, int width, int height, int n);

}  // namespace glimmer
