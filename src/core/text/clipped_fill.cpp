#include "core/text/clipped_fill.h"

#include <algorithm>

namespace glimmer {

void fillClipped(Bitmap32& target, std::int64_t left, std::int64_t top, std::int64_t right,
                 std::int64_t bottom, Pixel32 color) {
  const auto x0 = std::max<std::int64_t>(left, 0);
  const auto x1 = std::min<std::int64_t>(right, target.width());
  const auto y0 = std::max<std::int64_t>(top, 0);
  const auto y1 = std::min<std::int64_t>(bottom, target.height());
  if (x1 <= x0 || y1 <= y0) return;
  for (auto y = y0; y < y1; ++y) {
    Pixel32* row = target.row(static_cast<int>(y));
    std::fill(row + x0, row + x1, color | 0xFF000000u);
  }
}

}  // namespace glimmer
