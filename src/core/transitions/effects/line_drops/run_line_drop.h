#pragma once

#include "core/transitions/transition_frames.h"

namespace glimmer {

// Effects 65 to 68: one band uncovers the new picture while the line at its front is smeared
// over the rest. Sub-index = effect number - 64.
void RunLineDrop(TransitionFrames& frames, int subIndex);

}  // namespace glimmer
