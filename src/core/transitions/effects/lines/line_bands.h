#pragma once

#include <vector>

#include "core/transitions/effects/pieces/fold_piece.h"

namespace glimmer {

// Bands of line effects 43 to 64 (by effect number); n is at least 1. Other numbers: no bands.
std::vector<FoldSpec> MakeLineBands(int effect, int width, int height, int n);

}  // namespace glimmer
