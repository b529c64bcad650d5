#pragma once

#include "core/transitions/transition_frames.h"

namespace glimmer {

// Effects 77 to 95 (sub-index 1 to 19): the new picture accumulates in the work picture through
// one triangle region per frame, and each frame shows the work picture whole.
void RunShapes(TransitionFrames& frames, int subIndex);

}  // namespace glimmer
