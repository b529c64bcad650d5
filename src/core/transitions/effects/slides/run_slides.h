#pragma once

#include "core/transitions/transition_frames.h"

namespace glimmer {

// Effects 1 to 22: pieces of the pictures slide into place. Sub-index = effect number.
void RunSlides(TransitionFrames& frames, int subIndex);

}  // namespace glimmer
