#include "core/transitions/effect_families.h"

namespace glimmer {

// Families not built yet: their effects show the new picture by the engine's final copy alone.

void RunLineDrop(TransitionFrames&, int) {}
void RunBoxOut(TransitionFrames&, int) {}
void RunBoxIn(TransitionFrames&, int) {}
void RunEllipses(TransitionFrames&, int) {}
void RunShapes(TransitionFrames&, int) {}
void RunRandomPatterns(TransitionFrames&, int) {}
void RunSweeps(TransitionFrames&, int) {}
void RunZooms(TransitionFrames&, int) {}
void RunFades(TransitionFrames&, int) {}
void RunFadeUnfolds(TransitionFrames&, int) {}

}  // namespace glimmer
