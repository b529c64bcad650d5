#pragma once

#include "core/platform/tick_clock.h"

namespace glimmer {

// The real clock: a monotonic millisecond count and a real sleep.
class SystemTickClock final : public TickClock {
 public:
  std::uint32_t tickCount() override;
  void sleep(std::uint32_t milliseconds) override;
};

}  // namespace glimmer
