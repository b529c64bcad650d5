#pragma once

#include "core/transitions/transition_frames.h"

namespace glimmer {

// Effects 96 to 100: the new picture is uncovered in a random order of strips, rectangles or
// ellipses, composed in the work picture and shown whole every frame. Sub-index = effect - 95.
void RunRandomPatterns(TransitionFrames& frames, int subIndex);

}  // namespace glimmer
