#pragma once

#include "core/transitions/transition_frames.h"

namespace glimmer {

// Effect 69: a centred box of the new picture grows until it fills the picture. No sub-index.
void RunBoxOut(TransitionFrames& frames, int subIndex);

}  // namespace glimmer
