#pragma once

namespace glimmer {

// The counter of a fade runs v = d, 2d, ... while v < 255, with d = 765 div N (at least 1), so
// a fade has about N / 3 frames: each of them blends two whole pictures.
int fadeLevelStep(int n);
inline constexpr int kLastFadeLevel = 254;

// Fade To Black: which picture a frame at level v shows over black, and at which master alpha
// (0 = black alone). Up to 126 the old picture darkens, from 127 the new one brightens.
struct BlackFadeLayer {
  bool showsNew = false;
  int masterAlpha = 0;
  constexpr bool operator==(const BlackFadeLayer&) const = default;
};
BlackFadeLayer blackFadeLayer(int v);

}  // namespace glimmer
