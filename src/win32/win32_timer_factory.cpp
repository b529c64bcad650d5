#include "win32/win32_timer_factory.h"

#include <algorithm>
#include <map>
#include <utility>

#include "win32/event_boundary.h"

namespace glimmer {
namespace {

// The running timers by the identifier the system gave them; only the UI thread touches it.
std::map<UINT_PTR, Win32TimerBackend*>& runningTimers() {
  static std::map<UINT_PTR, Win32TimerBackend*> timers;
  return timers;
}

}  // namespace

Win32TimerBackend::Win32TimerBackend(std::function<void()> onTick) : onTick_(std::move(onTick)) {}

Win32TimerBackend::~Win32TimerBackend() {
  stop();
}

void Win32TimerBackend::start(std::uint32_t intervalMs) {
  stop();
  // The system counts up to USER_TIMER_MAXIMUM; longer intervals wait as long as it can.
  const auto limited =
      std::clamp<std::uint32_t>(intervalMs, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
  id_ = ::SetTimer(nullptr, 0, limited, &Win32TimerBackend::tick);
  if (id_ != 0) runningTimers()[id_] = this;
}

void Win32TimerBackend::stop() {
  if (id_ == 0) return;
  ::KillTimer(nullptr, id_);
  runningTimers().erase(id_);
  id_ = 0;
}

void CALLBACK Win32TimerBackend::tick(HWND, UINT, UINT_PTR id, DWORD) {
  const auto found = runningTimers().find(id);
  if (found == runningTimers().end()) return;
  // The tick may stop or destroy this timer: the handler is copied first.
  const std::function<void()> handler = found->second->onTick_;
  runAtEventBoundary(handler);
}

std::unique_ptr<TimerBackend> Win32TimerFactory::createTimer(std::function<void()> onTick) {
  return std::make_unique<Win32TimerBackend>(std::move(onTick));
}

}  // namespace glimmer
