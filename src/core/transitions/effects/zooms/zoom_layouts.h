#pragma once

#include <vector>

#include "core/transitions/effects/pieces/zoom_piece.h"

namespace glimmer {

// Pieces of zoom effects 103 to 114 (by effect number), in the order they are made and painted,
// for a picture of width x height and step count n (below 1 counts as 1). Any other effect
// number gives no pieces.
std::vector<ZoomStart> MakeZoomPieces(int effect, int width, int height, int n);

}  // namespace glimmer
