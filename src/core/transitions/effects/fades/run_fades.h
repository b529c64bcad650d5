#pragma once

#include "core/transitions/transition_frames.h"

namespace glimmer {

// Effects 115 Crossfade and 116 Fade To Black: whole frames blended with a master alpha that
// rises from frame to frame, composed straight into the window where it keeps its pixels. Sub-index
// 1 or 2 = effect number - 114.
void RunFades(TransitionFrames& frames, int subIndex);

}  // namespace glimmer
