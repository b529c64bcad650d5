#pragma once

#include "core/transitions/transition_frames.h"

namespace glimmer {

// Effects 101 and 102: a block runs along a rectangular spiral and copies the new picture under
// it every frame. Sub-index = effect - 100.
void RunSweeps(TransitionFrames& frames, int subIndex);

}  // namespace glimmer
