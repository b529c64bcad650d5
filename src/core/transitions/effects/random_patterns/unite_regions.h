#pragma once

#include <vector>

#include "core/graphics/region.h"

namespace glimmer {

// The union of all regions, merged in pairs so that each pixel band is merged about log n times
// rather than once per region (a frame of 98 or 99 unites hundreds of shapes).
Region UniteRegions(std::vector<Region> regions);

}  // namespace glimmer
