#pragma once

#include "core/transitions/transition_frames.h"

namespace glimmer {

// Effects 23 to 64: bands uncover the new picture in place (the line effects 43 to 64 are
// bands too). Sub-index = effect number - 22.
void RunUnfolds(TransitionFrames& frames, int subIndex);

}  // namespace glimmer
