#pragma once

#include <span>
#include <string_view>

#include "core/transitions/transition_frames.h"

namespace glimmer {

inline constexpr int kEffectCount = 120;

// One family of effects: the range of effect numbers it runs and its family operation. The
// registry's rows are the only place that ties an effect number to code; a new family is a
// folder under effects/ and one row.
struct EffectFamily {
  int first = 0;
  int last = 0;
  std::string_view name;
  // Null while the family is not built: its effects end with the engine's final copy alone.
  FamilyOperation run = nullptr;

  constexpr bool contains(int effectNo) const { return effectNo >= first && effectNo <= last; }
  // What the operation receives in place of the effect number: the position in the range
  // counted from 1, or 0 for a family of a single effect.
  constexpr int subIndex(int effectNo) const { return first == last ? 0 : effectNo - first + 1; }
};

// The rows in effect order; together they cover 1 to kEffectCount without gaps.
std::span<const EffectFamily> effectFamilies();

// The family of an effect; null for effect 0 and numbers outside 1 to kEffectCount.
const EffectFamily* familyForEffect(int effectNo);

// Runs the family of effectNo with its sub-index; any other number, or an unbuilt family,
// runs nothing.
void RunEffect(TransitionFrames& frames, int effectNo);

}  // namespace glimmer
