#pragma once

#include <cstdint>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"

namespace glimmer {

// Background layout codes: 0 tiles the picture, 1 fits it, anything else centres it (fitting a
// picture larger than the surface).
inline constexpr std::int32_t kLayoutTile = 0;
inline constexpr std::int32_t kLayoutFit = 1;

// Lays the picture out over (0, 0, width, height) of the surface by the layout code.
void LayOutBackground(Bitmap32& surface, int width, int height, std::int32_t layout,
                      const Bitmap32& picture);

// Draws the picture scaled into `rect` with linear filtering and opaque alpha, over a copy of the
// surface's (0, 0, width, height) that is then put back. Nothing when the area is empty; a failed
// draw leaves the surface as it was.
void DrawFitted(const Bitmap32& picture, Bitmap32& surface, const Rect& rect, int width,
                int height);

}  // namespace glimmer
