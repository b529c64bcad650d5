#pragma once

#include <windows.h>

#include <functional>

namespace glimmer {

// A message-only window of the UI thread: never shown, it receives the posted calls of the UI
// dispatcher, or the notices a device sends it. The handler sees only the messages from
// `firstMessage` to `lastMessage`, the rest get the default treatment. Create it on the UI thread.
class MessageWindow {
 public:
  explicit MessageWindow(std::function<LRESULT(UINT, WPARAM, LPARAM)> handler,
                         UINT firstMessage = WM_APP, UINT lastMessage = 0xFFFF);
  ~MessageWindow();
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;

  HWND handle() const { return window_; }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  std::function<LRESULT(UINT, WPARAM, LPARAM)> handler_;
  UINT firstMessage_;
  UINT lastMessage_;
  HWND window_ = nullptr;
};

}  // namespace glimmer
