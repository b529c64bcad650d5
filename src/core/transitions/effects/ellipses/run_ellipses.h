#pragma once

#include "core/transitions/transition_frames.h"

namespace glimmer {

// Effects 71 to 76: the new picture is painted through a growing or shrinking rounded region
// into the work picture, which is sent whole every frame. Sub-index = effect number - 70.
void RunEllipses(TransitionFrames& frames, int subIndex);

}  // namespace glimmer
