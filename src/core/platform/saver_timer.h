#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace glimmer {

// The toolkit's side of a timer: a repeating countdown the front end runs on its UI thread.
class TimerBackend {
 public:
  virtual ~TimerBackend() = default;
  // (Re)starts the countdown: the first tick comes intervalMs after now, then every intervalMs.
  virtual void start(std::uint32_t intervalMs) = 0;
  virtual void stop() = 0;
};

// A window timer with the classic semantics the slideshow's timing rules are written against:
// the count restarts only when Enabled or Interval actually change, and an interval of 0 never
// fires. Ticks arrive on the UI thread through the handler given at creation.
class SaverTimer {
 public:
  explicit SaverTimer(std::unique_ptr<TimerBackend> backend);

  void setInterval(std::uint32_t intervalMs);
  void setEnabled(bool enabled);
  std::uint32_t interval() const { return interval_; }
  bool enabled() const { return enabled_; }

  // Called whenever the countdown (re)starts with a non-zero interval.
  std::function<void(std::uint32_t intervalMs)> onArmed;

 private:
  void update();

  std::unique_ptr<TimerBackend> backend_;
  std::uint32_t interval_ = 1000;
  bool enabled_ = false;
};

// Makes timers whose ticks call `onTick` on the UI thread.
class TimerFactory {
 public:
  virtual ~TimerFactory() = default;
  virtual std::unique_ptr<TimerBackend> createTimer(std::function<void()> onTick) = 0;
};

}  // namespace glimmer
