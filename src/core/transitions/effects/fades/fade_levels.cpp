/*
 * Pure arithmetic behind the fades: 100 steps give an increment of 7, level 200 the new picture at
 * alpha 146.
 */
#include "core/transitions/effects/fades/fade_levels.h"

#include <algorithm>

namespace glimmer {

int fadeLevelStep(int n) {
  const int step = 765 / std::max(n, 1);
  return step == 0 ? 1 : step;
}

BlackFadeLayer blackFadeLayer(int v) {
  if (v > 126) return {true, std::min(255, 2 * v - 254)};
  return {false, std::clamp(255 - 2 * v, 0, 255)};
}

}  // namespace glimmer
