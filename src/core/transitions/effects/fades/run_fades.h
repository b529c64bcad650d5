#pragma once

#include "core/transitions/transition_frames.h"

namespace glimmer {

// Effects 115 Crossfade and 116 Fade To Black: whole frames blended in the work picture with a
// master alpha that rises from frame to frame. Sub-index 1 or 2 = effect number - 114.
void RunFades(TransitionFrames& frames, int subIndex);

}  // namespace glimmer
