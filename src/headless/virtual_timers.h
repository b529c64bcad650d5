#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/platform/saver_timer.h"
#include "core/platform/virtual_tick_clock.h"

namespace glimmer {

// Timers on the virtual clock. Nothing fires by itself: the headless loop asks for the next due
// time, moves the clock there and fires. Timers due at the same moment fire in the order they
// were started, so a run always unfolds the same way.
class VirtualTimers : public TimerFactory {
 public:
  explicit VirtualTimers(VirtualTickClock& clock) : clock_(clock) {}

  std::unique_ptr<TimerBackend> createTimer(std::function<void()> onTick) override;

  // The earliest time an active timer is due, if any.
  std::optional<std::uint64_t> nextDue() const;
  // Fires the first timer due at or before now; false when none is.
  bool fireDue();

 private:
  struct Entry {
    std::function<void()> onTick;
    bool active = false;
    std::uint32_t interval = 0;
    std::uint64_t due = 0;
    std::uint64_t startOrder = 0;
  };
  class Backend;

  Entry* earliest() const;

  VirtualTickClock& clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t starts_ = 0;
};

}  // namespace glimmer
