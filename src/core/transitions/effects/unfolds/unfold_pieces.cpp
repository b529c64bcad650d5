#include "core/transitions/effects/unfolds/unfold_pieces.h"

#include <algorithm>

namespace glimmer {

namespace {
// The band list holds 64 entries but only the first 40 are ever stepped.
constexpr std::size_t kMaxSteppedBands = 40;
}  // namespace

UnfoldPieces::UnfoldPieces(const std::vector<FoldSpec>& bands, int width, int height) {
  bands_.resize(std::min(bands.size(), kMaxSteppedBands));
  for (std::size_t i = 0; i < bands_.size(); ++i) bands_[i].Init(bands[i], width, height);
}

}  // namespace glimmer
