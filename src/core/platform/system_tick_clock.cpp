#include "core/platform/system_tick_clock.h"

#include <chrono>
#include <thread>

namespace glimmer {

std::uint32_t SystemTickClock::tickCount() {
  const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  return static_cast<std::uint32_t>(milliseconds);  // wraps like the 32-bit tick counter
}

void SystemTickClock::sleep(std::uint32_t milliseconds) {
  if (milliseconds == 0) {
    std::this_thread::yield();
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace glimmer
