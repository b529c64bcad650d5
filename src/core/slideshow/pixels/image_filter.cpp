#include "core/slideshow/pixels/image_filter.h"

#include <algorithm>

#include "core/slideshow/pixels/make_grey.h"

namespace glimmer {

void ApplyImageFilter(Bitmap32& bitmap, std::int32_t bits) {
  if (bits & kFilterMirror) MirrorHorizontal(bitmap);
  if (bits & kFilterFlip) FlipVertical(bitmap);
  if (bits & kFilterGrey) MakeGrey(bitmap);
}

void MirrorHorizontal(Bitmap32& bitmap) {
  for (int y = 0; y < bitmap.height(); ++y) {
    Pixel32* row = bitmap.row(y);
    std::reverse(row, row + bitmap.width());
  }
}

void FlipVertical(Bitmap32& bitmap) {
  for (int top = 0, bottom = bitmap.height() - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(bitmap.row(top), bitmap.row(top) + bitmap.width(), bitmap.row(bottom));
  }
}

}  // namespace glimmer
