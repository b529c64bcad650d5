#include "core/settings/effect_set.h"

#include <stdexcept>

namespace glimmer {

std::string EncodeEffectSet(const EffectCheckList& checks) {
  std::string set;
  for (int position = 0; position < EffectCount; ++position) {
    if (checks[static_cast<std::size_t>(position)]) set.push_back(static_cast<char>(position + 1));
  }
  return set;
}

void DecodeEffectSet(std::string_view effectSet, EffectCheckList& checks) {
  checks.fill(false);
  for (const char c : effectSet) {
    const int code = static_cast<unsigned char>(c);
    if (code < 1 || code > EffectCount) {
      throw std::invalid_argument("effect set holds the code " + std::to_string(code));
    }
    checks[static_cast<std::size_t>(code - 1)] = true;
  }
}

}  // namespace glimmer
