#pragma once

namespace glimmer {

inline constexpr int kEffectCount = 120;

enum class EffectFamily {
  None,
  Slides,
  Unfolds,
  LineDrop,
  BoxOut,
  BoxIn,
  Ellipses,
  Shapes,
  RandomPatterns,
  Sweeps,
  Zooms,
  Fades,
  FadeUnfolds,
};

// Which family runs an effect and the sub-index it receives in place of the effect number.
struct FamilyCall {
  EffectFamily family = EffectFamily::None;
  int subIndex = 0;
  constexpr bool operator==(const FamilyCall&) const = default;
};

// The dispatch table. Effect 0 and numbers outside 1 to 120 have no family.
FamilyCall familyForEffect(int effectNo);

}  // namespace glimmer
