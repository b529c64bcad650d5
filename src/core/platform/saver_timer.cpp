#include "core/platform/saver_timer.h"

#include <utility>

namespace glimmer {

SaverTimer::SaverTimer(std::unique_ptr<TimerBackend> backend) : backend_(std::move(backend)) {}

void SaverTimer::setInterval(std::uint32_t intervalMs) {
  if (intervalMs == interval_) return;
  interval_ = intervalMs;
  if (enabled_) update();
}

void SaverTimer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  update();
}

void SaverTimer::update() {
  if (!enabled_ || interval_ == 0) {
    backend_->stop();
    return;
  }
  backend_->start(interval_);
  if (onArmed) onArmed(interval_);
}

}  // namespace glimmer
