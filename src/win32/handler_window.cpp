#include "win32/handler_window.h"

#include <stdexcept>
#include <utility>

#include "win32/event_boundary.h"
#include "win32/window_class.h"

namespace glimmer {
namespace {

constexpr wchar_t ClassName[] = L"GlimmerHandlerWindow";

// Grows the wanted client area by the frame these styles bring, since CreateWindowExW takes outer
// sizes. FALSE means no menu bar is counted.
RECT outerRect(const HandlerWindowStyle& style) {
  RECT outer{style.client.left, style.client.top, style.client.right, style.client.bottom};
  ::AdjustWindowRectEx(&outer, style.style, FALSE, style.extendedStyle);
  return outer;
}

}  // namespace

HandlerWindow::HandlerWindow(const HandlerWindowStyle& style, const std::wstring& title,
                             Handler handler)
    : handler_(std::move(handler)) {
  registerWindowClassOnce(ClassName, &HandlerWindow::procedure,
                          WindowClassLook{.icon = ::LoadIconW(nullptr, IDI_APPLICATION),
                                          .cursor = ::LoadCursorW(nullptr, IDC_ARROW),
                                          .background = ::GetSysColorBrush(COLOR_BTNFACE)});
  const RECT outer = outerRect(style);
  window_ =
      ::CreateWindowExW(style.extendedStyle, ClassName, title.c_str(), style.style, outer.left,
                        outer.top, outer.right - outer.left, outer.bottom - outer.top, style.owner,
                        nullptr, ::GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) throw std::runtime_error("The window cannot be created.");
}

HandlerWindow::~HandlerWindow() {
  // The handler still exists here and receives the messages of the destruction. A window already
  // destroyed has set window_ to null and is not destroyed twice.
  if (window_ != nullptr) ::DestroyWindow(window_);
}

LRESULT CALLBACK HandlerWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    auto* created = static_cast<HandlerWindow*>(creation->lpCreateParams);
    created->window_ = window;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* self = reinterpret_cast<HandlerWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
    return ::DefWindowProcW(window, message, wParam, lParam);
  }
  if (self->handler_) {
    const auto result =
        answerAtEventBoundary([&] { return self->handler_(message, wParam, lParam); });
    if (result) return *result;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

Rect clientCentredOnScreen(Size client, DWORD style, DWORD extendedStyle) {
  RECT outer{0, 0, client.width, client.height};
  ::AdjustWindowRectEx(&outer, style, FALSE, extendedStyle);
  // Subtracting outer.left, which is zero or negative, steps from the frame to the client area. On
  // a 1920-pixel screen, a 400-pixel client with 8-pixel borders has a 416-pixel frame at 752 and
  // its client area at 760.
  const int left = (::GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2 - outer.left;
  const int top = (::GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2 - outer.top;
  return {left, top, left + client.width, top + client.height};
}

HWND createControl(HWND parent, const wchar_t* className, const std::wstring& text, DWORD style,
                   const Rect& place, int id, DWORD extendedStyle) {
  return ::CreateWindowExW(extendedStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                           place.left, place.top, place.width(), place.height(), parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           ::GetModuleHandleW(nullptr), nullptr);
}

}  // namespace glimmer
