#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "core/transitions/transition_generator.h"

namespace glimmer {

// The random patterns' shuffle: for j = 0 to n - 1, entry j swaps with entry random(n). It is
// not a uniform permutation, but every run of the same seed must show the same order, so the
// draws are made exactly this way. The families take the entries from the end of the list.
template <typename Entry>
void ShuffleEntries(std::vector<Entry>& entries, TransitionGenerator& generator) {
  const int count = static_cast<int>(entries.size());
  for (int j = 0; j < count; ++j) {
    std::swap(entries[static_cast<std::size_t>(j)],
              entries[static_cast<std::size_t>(generator.random(count))]);
  }
}

}  // namespace glimmer
