#pragma once

#include <chrono>
#include <functional>

#include "win32/message_pump.h"
#include "win32/win32_timer_factory.h"

namespace glimmer::test {

// Runs the UI thread's loop until `done` holds or the time is up; a timer keeps the loop waking.
inline bool pumpUntil(MessagePump& pump, const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
  Win32TimerFactory timers;
  auto wake = timers.createTimer([] {});
  wake->start(10);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline || !pump.pumpOne()) return false;
  }
  return true;
}

}  // namespace glimmer::test
