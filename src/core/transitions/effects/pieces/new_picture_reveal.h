#pragma once

#include "core/graphics/region.h"
#include "core/transitions/transition_frames.h"

namespace glimmer {

// Accumulates the new picture in the work picture through clipping regions: every call copies
// the new picture through its region, and what earlier calls uncovered stays. The work picture
// must not be drawn on by anyone else meanwhile, because only the part of a region that no
// earlier call has uncovered is copied: the rest already holds the new picture's pixels, and
// leaving it alone keeps a frame's cost to the newly uncovered spans.
class NewPictureReveal {
 public:
  explicit NewPictureReveal(TransitionFrames& frames);

  void reveal(const Region& region);

 private:
  TransitionFrames* frames_;
  Region picture_;
  Region revealed_;
};

}  // namespace glimmer
