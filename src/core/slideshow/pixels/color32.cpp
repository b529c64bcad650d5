#include "core/slideshow/pixels/color32.h"

#include "core/slideshow/pixels/system_colors.h"

namespace glimmer {

Pixel32 Color32(ColorValue value) {
  if (value < 0) value = SystemColorValue(value & 0xFF);
  return opaquePixel(redOf(value), greenOf(value), blueOf(value));
}

}  // namespace glimmer
