#pragma once

#include "core/transitions/transition_frames.h"

namespace glimmer {

// The effect families, one operation per range of effect numbers (see effect_dispatch.h for
// the ranges). A family that is not built yet returns at once, so its effects end with the
// final copy alone.

void RunSlides(TransitionFrames& frames, int subIndex);          // 1-22, sub-index = effect
void RunUnfolds(TransitionFrames& frames, int subIndex);         // 23-64, effect - 22
void RunLineDrop(TransitionFrames& frames, int subIndex);        // 65-68, effect - 64
void RunBoxOut(TransitionFrames& frames, int subIndex);          // 69
void RunBoxIn(TransitionFrames& frames, int subIndex);           // 70
void RunEllipses(TransitionFrames& frames, int subIndex);        // 71-76, effect - 70
void RunShapes(TransitionFrames& frames, int subIndex);          // 77-95, effect - 76
void RunRandomPatterns(TransitionFrames& frames, int subIndex);  // 96-100, effect - 95
void RunSweeps(TransitionFrames& frames, int subIndex);          // 101-102, effect - 100
void RunZooms(TransitionFrames& frames, int subIndex);           // 103-114, effect - 102
void RunFades(TransitionFrames& frames, int subIndex);           // 115-116, effect - 114
void RunFadeUnfolds(TransitionFrames& frames, int subIndex);     // 117-120, effect - 116

}  // namespace glimmer
