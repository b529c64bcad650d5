#include "core/transitions/random_effect.h"

#include <limits>

#include "core/transitions/transition_random.h"

namespace glimmer {

int RandomEffect(std::string_view effectSet) {
  if (effectSet.empty()) return 0;
  // Random takes an int; a set longer than that is drawn from its first INT_MAX bytes.
  constexpr std::size_t kMaxDraw = std::numeric_limits<int>::max();
  const int length = static_cast<int>(effectSet.size() < kMaxDraw ? effectSet.size() : kMaxDraw);
  return static_cast<unsigned char>(effectSet[static_cast<std::size_t>(Random(length))]);
}

}  // namespace glimmer
