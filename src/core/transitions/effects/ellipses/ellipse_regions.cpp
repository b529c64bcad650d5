#include "core/transitions/effects/ellipses/ellipse_regions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/transitions/effects/pieces/effect_arithmetic.h"

namespace glimmer {

namespace {

using Wide = std::int64_t;

// The platform's rounded-rectangle region from wide coordinates.
Region roundRect(Wide left, Wide top, Wide right, Wide bottom, Wide cornerWidth,
                 Wide cornerHeight) {
  return Region::roundRect(
      {saturateToInt(left), saturateToInt(top), saturateToInt(right), saturateToInt(bottom)},
      saturateToInt(cornerWidth), saturateToInt(cornerHeight));
}

// Corner rounding that shrinks from about 0.9 N frames on: size - ceil(2 (i - 0.9 N) size / N),
// never below 0.
Wide shrinkingCorner(int i, int size, int n) {
  const double shrink = std::ceil(2.0 * (i - 0.9 * n) * (static_cast<double>(size) / n));
  return std::max<Wide>(0, saturateToInt(size - shrink));
}

// The growing ellipse of Ellipse Out and the shrinking one of Ellipse In: reach k steps of
// (cx, cy) each way from the centre, corners rounded by the whole picture.
Region centredRoundRect(Wide k, int width, int height, int n) {
  const Wide cx = ceilToInt(static_cast<double>(width) / n);
  const Wide cy = ceilToInt(static_cast<double>(height) / n);
  const Wide centreX = width / 2;
  const Wide centreY = height / 2;
  return roundRect(centreX - k * cx, centreY - k * cy, centreX + k * cx, centreY + k * cy, width,
                   height);
}

// Half an ellipse pushing in from the left; once its front has crossed the picture, a
// rectangle twice the picture's width whose rounding shrinks away.
Region fromLeft(int i, int width, int height, int n) {
  const Wide reach = Wide{i} * ceilToInt(static_cast<double>(width) / n);
  if (reach <= width)
    return roundRect(-reach, 0, std::min<Wide>(width, reach), Wide{height} + 1, width, height);
  return roundRect(-Wide{width}, 0, width, Wide{height} + 1, shrinkingCorner(i, width, n),
                   shrinkingCorner(i, height, n));
}

Region fromRight(int i, int width, int height, int n) {
  const Wide reach = Wide{i} * ceilToInt(static_cast<double>(width) / n);
  if (reach <= width) {
    return roundRect(width - std::min<Wide>(width, reach), 0, width + reach, Wide{height} + 1,
                     width, height);
  }
  return roundRect(0, 0, 2 * Wide{width}, Wide{height} + 1, shrinkingCorner(i, width, n),
                   shrinkingCorner(i, height, n));
}

// Ellipse From Up works with one more row than the picture has (the extra row lies outside the
// picture and is cut off with it).
Region fromAbove(int i, int width, int height, int n) {
  const int height1 = height + 1;
  const Wide reach = Wide{i} * ceilToInt(static_cast<double>(height1) / n);
  if (reach <= height1) {
    return roundRect(0, -reach, Wide{width} + 1, std::min<Wide>(height1, reach), width, height1);
  }
  return roundRect(0, -Wide{height1}, Wide{width} + 1, height1, shrinkingCorner(i, width, n),
                   shrinkingCorner(i, height1, n));
}

Region fromBelow(int i, int width, int height, int n) {
  const Wide reach = Wide{i} * ceilToInt(static_cast<double>(height) / n);
  if (reach <= height) {
    return roundRect(0, height - std::min<Wide>(height, reach), Wide{width} + 1, height + reach,
                     width, height);
  }
  return roundRect(0, 0, Wide{width} + 1, 2 * Wide{height}, shrinkingCorner(i, width, n),
                   shrinkingCorner(i, height, n));
}

Region pictureRect(int width, int height) {
  return Region::rectangle({0, 0, width, height});
}

}  // namespace

std::optional<Region> MakeEllipseRegion(int subIndex, int i, int width, int height, int n) {
  if (subIndex == 2) {
    const Wide k = rnd(n / 1.5 - i);
    return centredRoundRect(k, width, height, n) ^ pictureRect(width, height);
  }
  if (i <= 0) return std::nullopt;
  switch (subIndex) {
    case 1:
      return centredRoundRect(i, width, height, n) & pictureRect(width, height);
    case 3:
      return fromLeft(i, width, height, n) & pictureRect(width, height);
    case 4:
      return fromRight(i, width, height, n) & pictureRect(width, height);
    case 5:
      return fromAbove(i, width, height, n) & pictureRect(width, height + 1);
    case 6:
      return fromBelow(i, width, height, n) & pictureRect(width, height);
    default:
      return std::nullopt;
  }
}

bool IsLastEllipseFrame(int subIndex, int i, int n) {
  if (subIndex <= 2) return i > n / 1.5;
  return i > 1.5 * n;
}

}  // namespace glimmer
