#pragma once

#include "core/transitions/transition_frames.h"

namespace glimmer {

// Effects 103 to 114: the new picture, its halves or its quarters grow out of a point or an
// edge, stretched straight onto the window. Sub-index 1 to 12 = effect number - 102.
void RunZooms(TransitionFrames& frames, int subIndex);

}  // namespace glimmer
