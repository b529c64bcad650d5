#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "core/graphics/rect.h"
#include "core/platform/saver_window.h"

namespace glimmer {

// How a top-level window of the front end's own making is made: its styles, its owner and its
// client area in screen pixels.
struct HandlerWindowStyle {
  DWORD style = WS_POPUP;
  DWORD extendedStyle = 0;
  HWND owner = nullptr;
  Rect client;
};

// A top-level window whose messages go to `handler` first; a message the handler leaves
// (nothing returned) gets the system's default handling. The window has the dialog face colour
// and goes with the object.
class HandlerWindow {
 public:
  using Handler = std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)>;

  HandlerWindow(const HandlerWindowStyle& style, const std::wstring& title, Handler handler);
  ~HandlerWindow();
  HandlerWindow(const HandlerWindow&) = delete;
  HandlerWindow& operator=(const HandlerWindow&) = delete;

  HWND handle() const { return window_; }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  Handler handler_;
  HWND window_ = nullptr;
};

// The client area of a window with these styles whose outer frame is centred on the primary
// screen.
Rect clientCentredOnScreen(Size client, DWORD style, DWORD extendedStyle);

// A child control of `parent` of a system class ("BUTTON", "STATIC", ...) at (left, top) in the
// parent's client pixels; `id` comes back in its notifications.
HWND createControl(HWND parent, const wchar_t* className, const std::wstring& text, DWORD style,
                   const Rect& place, int id, DWORD extendedStyle = 0);

}  // namespace glimmer
