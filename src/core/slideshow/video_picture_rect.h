#pragma once

#include "core/graphics/rect.h"

namespace glimmer {

// Where a video's pictures show inside the movie panel (panel coordinates): the whole panel. The
// panel was placed for the video's own rectangle by the item's size-and-position code, so the
// codes that keep the aspect have already kept it, and a stretched item stretches the video with
// it. A video of unknown size fills nothing (the panel stays black).
Rect VideoPictureRect(int videoWidth, int videoHeight, int panelWidth, int panelHeight);

}  // namespace glimmer
