#include "win32/message_window.h"

#include <stdexcept>
#include <utility>

#include "win32/event_boundary.h"
#include "win32/window_class.h"

namespace glimmer {
namespace {

constexpr wchar_t ClassName[] = L"GlimmerMessageWindow";

}  // namespace

MessageWindow::MessageWindow(std::function<LRESULT(UINT, WPARAM, LPARAM)> handler,
                             UINT firstMessage, UINT lastMessage)
    : handler_(std::move(handler)), firstMessage_(firstMessage), lastMessage_(lastMessage) {
  registerWindowClassOnce(ClassName, &MessageWindow::procedure);
  // WM_NCCREATE already runs inside this call, so the handler and the range have to be set before
  // it.
  window_ = ::CreateWindowExW(0, ClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              ::GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) throw std::runtime_error("The message window cannot be created.");
}

MessageWindow::~MessageWindow() {
  if (window_ != nullptr) ::DestroyWindow(window_);
}

LRESULT CALLBACK MessageWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* self = reinterpret_cast<MessageWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self != nullptr && message >= self->firstMessage_ && message <= self->lastMessage_ &&
      self->handler_) {
    const auto answer = answerAtEventBoundary(
        [&]() -> std::optional<LRESULT> { return self->handler_(message, wParam, lParam); });
    return answer.value_or(0);
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace glimmer
