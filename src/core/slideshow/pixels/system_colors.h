#pragma once

#include "core/slideshow/pixels/color32.h"

namespace glimmer {

// The colour value (0x00BBGGRR) of a system colour index, from the classic desktop scheme.
// Indexes the system does not define give black.
ColorValue SystemColorValue(int index);

}  // namespace glimmer
