#pragma once

#include "core/transitions/transition_frames.h"

namespace glimmer {

// Effect 70: the old picture shrinks to a centred box while the new picture shows around it;
// every frame is composed in the work picture and sent whole. No sub-index.
void RunBoxIn(TransitionFrames& frames, int subIndex);

}  // namespace glimmer
