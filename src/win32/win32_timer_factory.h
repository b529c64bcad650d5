#pragma once

#include <windows.h>

#include <functional>

#include "core/platform/saver_timer.h"

namespace glimmer {

// A thread timer of the UI thread (SetTimer without a window): its WM_TIMER is dispatched by
// whichever loop runs, also a message box's.
class Win32TimerBackend final : public TimerBackend {
 public:
  explicit Win32TimerBackend(std::function<void()> onTick);
  ~Win32TimerBackend() override;
  Win32TimerBackend(const Win32TimerBackend&) = delete;
  Win32TimerBackend& operator=(const Win32TimerBackend&) = delete;

  void start(std::uint32_t intervalMs) override;
  void stop() override;

 private:
  static void CALLBACK tick(HWND, UINT, UINT_PTR id, DWORD);

  std::function<void()> onTick_;
  UINT_PTR id_ = 0;
};

class Win32TimerFactory final : public TimerFactory {
 public:
  std::unique_ptr<TimerBackend> createTimer(std::function<void()> onTick) override;
};

}  // namespace glimmer
