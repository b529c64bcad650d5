#pragma once

#include <cstdint>

#include "core/graphics/rect.h"
#include "core/package/package_records.h"
#include "core/slideshow/background.h"

namespace glimmer {

// Size-and-position codes of an item: 0 fit, 1 stretch, 2 natural size centred, 3 natural size at
// a random place, 4 fit only if too big (centred), 5 fit only if too big (random place). Any
// other value fits and then moves the picture to a random place.
inline constexpr std::int32_t kStretchFit = 0;
inline constexpr std::int32_t kStretchFill = 1;
inline constexpr std::int32_t kStretchNoneCentred = 2;
inline constexpr std::int32_t kStretchNoneRandom = 3;
inline constexpr std::int32_t kStretchShrinkCentred = 4;
inline constexpr std::int32_t kStretchShrinkRandom = 5;

// The item's own code unless it is -1, else the setting.
std::int32_t EffectiveStretch(const TItemRecord& item, std::int32_t stretchSetting);

// Where a picture of w x h lands on a screen of W x H by the code. A picture or screen with a
// side of zero or below cannot be placed (`placed` stays false).
struct ItemPlacement {
  bool placed = false;
  Rect rect;
};
ItemPlacement PlaceItem(std::int32_t code, int screenWidth, int screenHeight, int pictureWidth,
                        int pictureHeight, const RandomFunction& random);

}  // namespace glimmer
