#pragma once

#include "core/transitions/effects/pieces/fold_fade_piece.h"
#include "core/transitions/effects/pieces/fold_piece.h"

namespace glimmer {

// The opaque band that uncovers the new picture and the soft band that runs ahead of it.
struct FadeUnfoldBands {
  FoldSpec opaque;
  FoldFadeSpec soft;
  constexpr bool operator==(const FadeUnfoldBands&) const = default;
};

// The bands of fading unfolds 117 to 120 (by effect number) for a picture of width x height
// and step count n (below 1 counts as 1); any other effect number gives two bands of no steps.
FadeUnfoldBands MakeFadeUnfoldBands(int effect, int width, int height, int n);

}  // namespace glimmer
