/*
 * Folds the back half of the list onto the front half until one region remains.
 */
#include "core/transitions/effects/random_patterns/unite_regions.h"

#include <cstddef>
#include <utility>

namespace glimmer {

Region UniteRegions(std::vector<Region> regions) {
  if (regions.empty()) return Region();
  while (regions.size() > 1) {
    const std::size_t half = (regions.size() + 1) / 2;
    // Of five regions, 3 joins 0, 4 joins 1 and 2 waits.
    for (std::size_t i = 0; i + half < regions.size(); ++i) regions[i] |= regions[i + half];
    regions.resize(half);
  }
  return std::move(regions.front());
}

}  // namespace glimmer
