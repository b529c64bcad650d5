#pragma once

#include <QTimer>
#include <functional>
#include <memory>

#include "core/platform/saver_timer.h"

namespace glimmer {

// A timer backend on a QTimer of the GUI thread. Precise timing: the slideshow's 1 ms starts and
// short GIF frame delays must not be rounded to coarse intervals.
class QtTimerBackend final : public TimerBackend {
 public:
  explicit QtTimerBackend(std::function<void()> onTick);
  void start(std::uint32_t intervalMs) override;
  void stop() override;

  const QTimer& timer() const { return timer_; }

 private:
  QTimer timer_;
};

class QtTimerFactory final : public TimerFactory {
 public:
  std::unique_ptr<TimerBackend> createTimer(std::function<void()> onTick) override;
};

}  // namespace glimmer
