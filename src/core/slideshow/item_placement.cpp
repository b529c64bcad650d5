#include "core/slideshow/item_placement.h"

#include <cstdlib>

#include "core/slideshow/pixels/fit_rect.h"

namespace glimmer {
namespace {

int randomBelow(const RandomFunction& random, std::int64_t n) {
  if (n <= 0 || !random) return 0;
  return random(static_cast<int>(n));
}

// Code 0: products in 64 bits, so a long thin picture cannot overflow them.
Rect fitTruncated(int W, int H, int w, int h) {
  const std::int64_t screenW = W, screenH = H, pictureW = w, pictureH = h;
  // W / w > H / h, compared exactly.
  if (screenW * pictureH > screenH * pictureW) {
    const auto scaledWidth = static_cast<int>(pictureW * screenH / pictureH);
    return {W / 2 - scaledWidth / 2, 0, W / 2 + scaledWidth / 2, H};
  }
  const auto scaledHeight = static_cast<int>(pictureH * screenW / pictureW);
  return {0, H / 2 - scaledHeight / 2, W, H / 2 + scaledHeight / 2};
}

Rect centred(int W, int H, int w, int h) {
  const int x = (W - w) / 2;
  const int y = (H - h) / 2;
  return {x, y, x + w, y + h};
}

// A smaller picture lands anywhere inside, a larger one shows a random part of itself.
int randomOffset(const RandomFunction& random, int spare) {
  const int offset = randomBelow(random, std::abs(static_cast<std::int64_t>(spare)));
  return spare <= 0 ? -offset : offset;
}

Rect randomPlace(int W, int H, int w, int h, const RandomFunction& random) {
  const int x = randomOffset(random, W - w);
  const int y = randomOffset(random, H - h);
  return {x, y, x + w, y + h};
}

Rect fitAtRandom(int W, int H, int w, int h, const RandomFunction& random) {
  Rect rect = FitRect(W, H, w, h);
  if (rect.left > 0) {
    const int x = randomBelow(random, 2 * static_cast<std::int64_t>(rect.left));
    rect.right = rect.right - rect.left + x;
    rect.left = x;
  }
  if (rect.top > 0) {
    const int y = randomBelow(random, 2 * static_cast<std::int64_t>(rect.top));
    rect.bottom = rect.bottom - rect.top + y;
    rect.top = y;
  }
  return rect;
}

bool tooBig(int W, int H, int w, int h) {
  return w > W || h > H;
}

}  // namespace

std::int32_t EffectiveStretch(const TItemRecord& item, std::int32_t stretchSetting) {
  return item.ItemStretch != -1 ? item.ItemStretch : stretchSetting;
}

ItemPlacement PlaceItem(std::int32_t code, int W, int H, int w, int h,
                        const RandomFunction& random) {
  if (w <= 0 || h <= 0 || W <= 0 || H <= 0) return {};
  switch (code) {
    case kStretchFill:
      return {true, {0, 0, W, H}};
    case kStretchFit:
      return {true, fitTruncated(W, H, w, h)};
    case kStretchNoneCentred:
      return {true, centred(W, H, w, h)};
    case kStretchShrinkCentred:
      return {true, tooBig(W, H, w, h) ? FitRect(W, H, w, h) : centred(W, H, w, h)};
    case kStretchNoneRandom:
      return {true, randomPlace(W, H, w, h, random)};
    case kStretchShrinkRandom:
      return {true, tooBig(W, H, w, h) ? fitAtRandom(W, H, w, h, random)
                                       : randomPlace(W, H, w, h, random)};
    default:
      return {true, fitAtRandom(W, H, w, h, random)};
  }
}

}  // namespace glimmer
