#pragma once

#include "core/graphics/rect.h"

namespace glimmer {

// Where a video's pictures show inside the movie panel (panel coordinates): as large as the
// panel allows in the video's own aspect, centred, sides truncated; the rest of the panel is
// black. A video of unknown size fills nothing.
Rect VideoPictureRect(int videoWidth, int videoHeight, int panelWidth, int panelHeight);

}  // namespace glimmer
