#pragma once

#include "core/graphics/bitmap32.h"

namespace glimmer {

// Replaces the target's alpha by the blue byte of the mask stretched over the whole target, so a
// grey-scale mask gives its brightness. No mask (nullptr) leaves the target as it is; a mask that
// cannot be drawn counts as black.
void ApplyMaskAlpha(Bitmap32& target, const Bitmap32* mask);

}  // namespace glimmer
