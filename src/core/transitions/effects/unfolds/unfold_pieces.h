#pragma once

#include <vector>

#include "core/transitions/effects/pieces/fold_piece.h"

namespace glimmer {

// The bands of one unfold or line effect during its run. Each frame steps every band and hands
// its rectangles to copy(sourceRect, destRect), even when they are the empty rectangle: the
// frame's copies are one per band, always. Bands are made once; frames allocate nothing.
class UnfoldPieces {
 public:
  UnfoldPieces(const std::vector<FoldSpec>& bands, int width, int height);

  // Returns whether any band has steps left after this frame.
  template <typename Copy>
  bool paintFrame(Copy&& copy) {
    bool stepsRemain = false;
    for (TFold& band : bands_) {
      stepsRemain = band.Step() || stepsRemain;
      copy(band.SourceRect(), band.DestRect());
    }
    return stepsRemain;
  }

 private:
  std::vector<TFold> bands_;
};

}  // namespace glimmer
