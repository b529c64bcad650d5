#include "core/slideshow/apply_mask_alpha.h"

#include <exception>

#include "core/graphics/bitmap_draw.h"

namespace glimmer {

void ApplyMaskAlpha(Bitmap32& target, const Bitmap32* mask) {
  if (mask == nullptr || target.empty()) return;
  Bitmap32 stretched(target.width(), target.height());
  try {
    if (!mask->empty()) {
      drawBitmapStretched(stretched, {0, 0, target.width(), target.height()}, *mask,
                          {0, 0, mask->width(), mask->height()});
    }
  } catch (const std::exception&) {
    // A failed stretch leaves the mask black: the target becomes fully transparent.
  }
  const auto maskPixels = stretched.pixels();
  auto targetPixels = target.pixels();
  for (std::size_t i = 0; i < targetPixels.size(); ++i) {
    targetPixels[i] = (targetPixels[i] & 0x00FFFFFFu) | ((maskPixels[i] & 0xFFu) << 24);
  }
}

}  // namespace glimmer
