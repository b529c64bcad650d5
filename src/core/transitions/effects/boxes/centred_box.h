#pragma once

#include "core/graphics/rect.h"

namespace glimmer {

// Pixels the half-width of the box changes by per frame: W div N, at least 1 so that a picture
// narrower than the step count still gets its frames.
int BoxStep(int width, int n);

// The box of half-width f centred on (W div 2, H div 2) with the picture's proportions, its
// half-height rnd(f * H / W); cut to the picture, which the last boxes of Box Out pass.
Rect CentredBox(int f, int width, int height);

}  // namespace glimmer
