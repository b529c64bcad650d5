#pragma once

#include "core/transitions/effect_table.h"
#include "core/transitions/transition_frames.h"

namespace glimmer {

// The family operation of a family; null for EffectFamily::None.
FamilyOperation familyOperation(EffectFamily family);

// Runs the family of effectNo (1 to 120) with its sub-index; any other number runs nothing.
void RunEffect(TransitionFrames& frames, int effectNo);

}  // namespace glimmer
