// Prints the effect table as the catalogue script reads it: one line per effect with its number,
// caption and family, separated by tabs, in effect order.
#include <iostream>

#include "core/transitions/effect_captions.h"
#include "core/transitions/effect_registry.h"

int main() {
  for (int effectNo = 1; effectNo <= glimmer::kEffectCount; ++effectNo) {
    const glimmer::EffectFamily* family = glimmer::familyForEffect(effectNo);
    std::cout << effectNo << '\t' << glimmer::EffectCaption(effectNo) << '\t'
              << (family != nullptr ? family->name : std::string_view{}) << '\n';
  }
  return std::cout ? 0 : 1;
}
