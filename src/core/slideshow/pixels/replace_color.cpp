#include "core/slideshow/pixels/replace_color.h"

#include <algorithm>

namespace glimmer {

void ReplaceColor(Bitmap32& bitmap, Pixel32 color, ColorValue backColor) {
  const Pixel32 transparentBack = Color32(backColor) & 0x00FFFFFFu;
  std::ranges::replace(bitmap.pixels(), color, transparentBack);
}

}  // namespace glimmer
