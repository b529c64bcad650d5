#pragma once

#include <atomic>
#include <cstdint>

#include "core/platform/tick_clock.h"

namespace glimmer {

// Virtual time for headless runs: sleeping advances the ticks at once, so paced transition
// frames cost no real time and the same run always sees the same times.
class VirtualTickClock final : public TickClock {
 public:
  explicit VirtualTickClock(std::uint64_t start = 0) : ticks_(start) {}

  std::uint32_t tickCount() override { return static_cast<std::uint32_t>(ticks_.load()); }
  void sleep(std::uint32_t milliseconds) override { ticks_.fetch_add(milliseconds); }

  // Milliseconds since the start, without the 32-bit wrap.
  std::uint64_t now() const { return ticks_.load(); }
  void advanceTo(std::uint64_t time) {
    if (time > ticks_.load()) ticks_.store(time);
  }

 private:
  std::atomic<std::uint64_t> ticks_;
};

}  // namespace glimmer
