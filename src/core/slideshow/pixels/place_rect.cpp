#include "core/slideshow/pixels/place_rect.h"

#include <algorithm>
#include <limits>

namespace glimmer {

namespace {

enum class Anchor { Start, Centre, End };

struct AnchorPair {
  Anchor horizontal;
  Anchor vertical;
};

AnchorPair anchorsOf(std::int32_t code) {
  switch (code) {
    case 0:
      return {Anchor::Start, Anchor::Start};
    case 1:
      return {Anchor::End, Anchor::Start};
    case 2:
      return {Anchor::Centre, Anchor::Start};
    case 3:
      return {Anchor::Start, Anchor::End};
    case 4:
      return {Anchor::End, Anchor::End};
    case 5:
      return {Anchor::Centre, Anchor::End};
    default:
      return {Anchor::Centre, Anchor::Centre};
  }
}

std::int64_t offsetAlong(Anchor anchor, std::int64_t total, std::int64_t size,
                         std::int64_t margin) {
  switch (anchor) {
    case Anchor::Start:
      return margin;
    case Anchor::End:
      return total - size - margin;
    case Anchor::Centre:
      break;
  }
  return (total - size) / 2 + margin;  // truncates toward zero
}

int saturate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

Rect placeByPositionCode(int targetWidth, int targetHeight, int objectWidth, int objectHeight,
                         std::int32_t code, std::int32_t marginX, std::int32_t marginY) {
  const AnchorPair anchors = anchorsOf(code);
  const std::int64_t x = offsetAlong(anchors.horizontal, targetWidth, objectWidth, marginX);
  const std::int64_t y = offsetAlong(anchors.vertical, targetHeight, objectHeight, marginY);
  return {saturate(x), saturate(y), saturate(x + objectWidth), saturate(y + objectHeight)};
}

Rect PlaceRect(const Bitmap32& target, const Bitmap32& overlay, std::int32_t code,
               std::int32_t marginX, std::int32_t marginY) {
  return placeByPositionCode(target.width(), target.height(), overlay.width(), overlay.height(),
                             code, marginX, marginY);
}

}  // namespace glimmer
