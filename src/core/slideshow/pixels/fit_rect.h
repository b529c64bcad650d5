#pragma once

#include <cstdint>

#include "core/graphics/rect.h"

namespace glimmer {

// The largest rectangle of the picture's aspect (w x h) that fits an area of W x H, centred.
// Sizes of zero or below give the whole area.
Rect FitRect(std::int32_t areaWidth, std::int32_t areaHeight, std::int32_t pictureWidth,
             std::int32_t pictureHeight);

}  // namespace glimmer
