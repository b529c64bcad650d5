#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/platform/saver_timer.h"

namespace glimmer::test {

// Timers that never tick: for logic tested by calling its steps directly.
class IdleBackend : public TimerBackend {
 public:
  void start(std::uint32_t) override {}
  void stop() override {}
};

class IdleTimers : public TimerFactory {
 public:
  std::unique_ptr<TimerBackend> createTimer(std::function<void()>) override {
    return std::make_unique<IdleBackend>();
  }
};

}  // namespace glimmer::test
