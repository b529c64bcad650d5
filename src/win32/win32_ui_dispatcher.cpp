#include "win32/win32_ui_dispatcher.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "win32/event_boundary.h"

namespace glimmer {
namespace {

constexpr UINT PostedCall = WM_APP + 1;
constexpr UINT SynchronizedCall = WM_APP + 2;

// A worker's call waiting for the UI thread; the worker owns it and waits until `done`.
struct WaitingCall {
  const std::function<void()>* call = nullptr;
  std::exception_ptr failure;
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
};

void runWaiting(WaitingCall& waiting) {
  try {
    (*waiting.call)();
  } catch (...) {
    waiting.failure = std::current_exception();
  }
  const std::lock_guard lock(waiting.mutex);
  waiting.done = true;
  waiting.finished.notify_one();
}

}  // namespace

Win32UiDispatcher::Win32UiDispatcher(MessagePump& pump)
    : pump_(pump),
      uiThread_(::GetCurrentThreadId()),
      window_([this](UINT message, WPARAM wParam, LPARAM lParam) {
        return handle(message, wParam, lParam);
      }) {}

Win32UiDispatcher::~Win32UiDispatcher() {
  dropQueuedCalls();
}

void Win32UiDispatcher::dropQueuedCalls() {
  MSG message{};
  while (::PeekMessageW(&message, window_.handle(), PostedCall, PostedCall, PM_REMOVE))
    delete reinterpret_cast<std::function<void()>*>(message.lParam);
}

LRESULT Win32UiDispatcher::handle(UINT message, WPARAM, LPARAM lParam) {
  if (message == PostedCall) {
    const std::unique_ptr<std::function<void()>> call(
        reinterpret_cast<std::function<void()>*>(lParam));
    runAtEventBoundary(*call);
    return 0;
  }
  if (message == SynchronizedCall) {
    runWaiting(*reinterpret_cast<WaitingCall*>(lParam));
    return 0;
  }
  return ::DefWindowProcW(window_.handle(), message, 0, lParam);
}

void Win32UiDispatcher::synchronize(const std::function<void()>& call) {
  if (::GetCurrentThreadId() == uiThread_) {
    call();
    return;
  }
  WaitingCall waiting;
  waiting.call = &call;
  if (!::PostMessageW(window_.handle(), SynchronizedCall, 0, reinterpret_cast<LPARAM>(&waiting)))
    throw std::runtime_error("The user interface no longer takes calls.");
  std::unique_lock lock(waiting.mutex);
  waiting.finished.wait(lock, [&waiting] { return waiting.done; });
  if (waiting.failure) std::rethrow_exception(waiting.failure);
}

void Win32UiDispatcher::post(std::function<void()> call) {
  auto queued = std::make_unique<std::function<void()>>(std::move(call));
  if (::PostMessageW(window_.handle(), PostedCall, 0, reinterpret_cast<LPARAM>(queued.get())))
    queued.release();
}

void Win32UiDispatcher::processMessages() {
  pump_.pumpOne();
}

}  // namespace glimmer
