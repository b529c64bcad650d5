#pragma once

#include <windows.h>

#include "core/platform/ui_dispatcher.h"
#include "win32/message_pump.h"
#include "win32/message_window.h"

namespace glimmer {

// Hands calls to the UI thread through its message queue: each call is posted to a message-only
// window and runs when the UI thread's loop dispatches it. Construct it on the UI thread.
class Win32UiDispatcher final : public UiDispatcher {
 public:
  explicit Win32UiDispatcher(MessagePump& pump);
  // Calls still queued are dropped without running: the run is over.
  ~Win32UiDispatcher() override;

  // Waits on the caller for the UI thread; a call from the UI thread itself runs at once, since
  // it would otherwise wait for itself.
  void synchronize(const std::function<void()>& call) override;
  void post(std::function<void()> call) override;
  void processMessages() override;

 private:
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void dropQueuedCalls();

  MessagePump& pump_;
  const DWORD uiThread_;
  MessageWindow window_;
};

}  // namespace glimmer
