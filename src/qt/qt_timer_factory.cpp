#include "qt/qt_timer_factory.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/frontend/event_boundary.h"

namespace glimmer {

QtTimerBackend::QtTimerBackend(std::function<void()> onTick) {
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout,
                   [tick = std::move(onTick)] { runAtEventBoundary(tick); });
}

void QtTimerBackend::start(std::uint32_t intervalMs) {
  // QTimer counts in int; longer intervals than it can hold wait as long as it can.
  const auto limited = std::min<std::uint32_t>(intervalMs, std::numeric_limits<int>::max());
  timer_.start(static_cast<int>(limited));
}

void QtTimerBackend::stop() {
  timer_.stop();
}

std::unique_ptr<TimerBackend> QtTimerFactory::createTimer(std::function<void()> onTick) {
  return std::make_unique<QtTimerBackend>(std::move(onTick));
}

}  // namespace glimmer
