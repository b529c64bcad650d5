#pragma once

#include <array>
#include <string_view>

#include "core/transitions/effect_registry.h"

namespace glimmer {

// The captions of the effect list, in effect-number order (entry 0 is effect 1).
extern const std::array<std::string_view, kEffectCount> EffectCaptions;

// The caption of an effect 1 to 120; empty for any other number.
std::string_view EffectCaption(int effectNo);

}  // namespace glimmer
