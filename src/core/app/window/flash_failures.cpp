#include "core/app/window/flash_failures.h"

#include <algorithm>
#include <iostream>

namespace glimmer {

void FlashFailures::report(std::int32_t index, const std::string& reason) {
  events_.flashStartFailed(index, reason);
  if (!reported_.insert(index).second) return;
  std::cerr << "glimmer: the Flash movie of item " << index << " cannot be shown: " << reason
            << '\n';
}

std::uint32_t FlashFailures::retryDelayMs(std::int32_t failedItem, std::int32_t nextItem) {
  if (failedItem != nextItem) {
    failuresInARow_ = 0;
    return 1;
  }
  ++failuresInARow_;
  // The first repeat comes at once, as any stopped movie's next item does.
  if (failuresInARow_ == 1) return 1;
  const unsigned doublings = std::min(failuresInARow_ - 2, 16u);
  return std::min(FirstRetryMs << doublings, MaxRetryMs);
}

}  // namespace glimmer
