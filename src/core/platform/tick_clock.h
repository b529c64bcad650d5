#pragma once

#include <cstdint>

namespace glimmer {

// A millisecond clock. A virtual clock for headless runs advances its ticks when asked to
// sleep, so that paced loops end without real waiting.
class TickClock {
 public:
  virtual ~TickClock() = default;
  // Milliseconds since an arbitrary start, wrapping at 2^32.
  virtual std::uint32_t tickCount() = 0;
  // Sleeps whole milliseconds; 0 only yields.
  virtual void sleep(std::uint32_t milliseconds) = 0;
};

}  // namespace glimmer
