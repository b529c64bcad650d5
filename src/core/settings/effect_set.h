#pragma once

#include <array>
#include <string>
#include <string_view>

namespace glimmer {

inline constexpr int EffectCount = 120;

// The check marks of the effect list, position 0 = effect 1.
using EffectCheckList = std::array<bool, EffectCount>;

// One character per checked effect, in list order, with the code position + 1.
std::string EncodeEffectSet(const EffectCheckList& checks);

// Unchecks everything, then checks the effect of each character. A character of code 0 or above
// the number of effects cannot come from a sound store: std::invalid_argument.
void DecodeEffectSet(std::string_view effectSet, EffectCheckList& checks);

}  // namespace glimmer
