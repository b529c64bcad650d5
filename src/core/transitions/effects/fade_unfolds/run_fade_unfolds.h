#pragma once

#include "core/transitions/transition_frames.h"

namespace glimmer {

// Effects 117 to 120: an opaque band uncovers the new picture while a soft band a tenth of the
// picture wide runs ahead of it, blending the new picture into the old one. Sub-index 1 to 4 =
// effect number - 116.
void RunFadeUnfolds(TransitionFrames& frames, int subIndex);

}  // namespace glimmer
