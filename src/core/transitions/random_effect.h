#pragma once

#include <string_view>

namespace glimmer {

// An effect drawn from an effect set (one byte per enabled effect, byte value = effect number):
// 0 for an empty set, otherwise a byte chosen uniformly by position. A byte above 120 is
// returned as it is; the transition thread turns it into a random effect.
int RandomEffect(std::string_view effectSet);

}  // namespace glimmer
