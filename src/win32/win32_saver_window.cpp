#include "win32/win32_saver_window.h"

#include <algorithm>
#include <vector>

#include "win32/window_text.h"

namespace glimmer {
namespace {

constexpr UINT_PTR FollowParentTimer = 1;
constexpr UINT FollowParentMs = 250;

HWND windowOf(std::optional<std::uint64_t> handle) {
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle.value_or(0)));
}

SurfaceWindowStyle styleFor(const WindowLayout& layout) {
  switch (layout.placement) {
    case WindowPlacement::FullScreen:
    case WindowPlacement::RootCovering:
      // No task bar button, above every other window.
      return {WS_POPUP, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, nullptr, layout.geometry};
    case WindowPlacement::Embedded:
      return {WS_CHILD, 0, windowOf(layout.parentWindow), layout.geometry};
    case WindowPlacement::Dialog:
      return {WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, WS_EX_DLGMODALFRAME,
              windowOf(layout.parentWindow), layout.geometry};
    case WindowPlacement::ParentGone:
      return {WS_POPUP, WS_EX_TOOLWINDOW, nullptr, {0, 0, 1, 1}};
    case WindowPlacement::Windowed:
    case WindowPlacement::StandalonePreview:
      break;
  }
  return {WS_OVERLAPPEDWINDOW, 0, nullptr, layout.geometry};
}

Rect toRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!::GetMonitorInfoW(monitor, &info)) return TRUE;
  auto& monitors = *reinterpret_cast<std::vector<Rect>*>(list);
  // The system's list, with the primary monitor first.
  if ((info.dwFlags & MONITORINFOF_PRIMARY) != 0)
    monitors.insert(monitors.begin(), toRect(info.rcMonitor));
  else
    monitors.push_back(toRect(info.rcMonitor));
  return TRUE;
}

std::vector<Rect> monitorsPrimaryFirst() {
  std::vector<Rect> monitors;
  ::EnumDisplayMonitors(nullptr, nullptr, &addMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

}  // namespace

Win32SaverWindow::Win32SaverWindow(const WindowLayout& layout, MainWindowEvents& events)
    : events_(events),
      layout_(layout),
      main_(styleFor(layout), L"Screen Saver"),
      panel_(main_.handle()) {
  main_.onMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
    return handleMessage(message, wParam, lParam);
  };
  if (isDialog()) {
    main_.showPicture(false);
    createConfigurationPanel();
  }
  if (layout.placement == WindowPlacement::Embedded)
    ::SetTimer(main_.handle(), FollowParentTimer, FollowParentMs, nullptr);
}

Win32SaverWindow::~Win32SaverWindow() = default;

void Win32SaverWindow::createConfigurationPanel() {
  configuration_ = std::make_unique<Win32ConfigurationPanel>(main_.handle());
  configuration_->handlers().close = [this] { events_.closeRequested(); };
}

void Win32SaverWindow::fitDialogToPanel() {
  if (!configuration_) return;
  const Size panel = configuration_->size();
  RECT outer{0, 0, panel.width, panel.height};
  ::AdjustWindowRectEx(&outer, static_cast<DWORD>(::GetWindowLongPtrW(main_.handle(), GWL_STYLE)),
                       FALSE, static_cast<DWORD>(::GetWindowLongPtrW(main_.handle(), GWL_EXSTYLE)));
  RECT placed{};
  ::GetWindowRect(main_.handle(), &placed);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  const int left = (placed.left + placed.right - width) / 2;
  const int top = std::max(0, static_cast<int>(placed.top + placed.bottom - height) / 2);
  ::MoveWindow(main_.handle(), left, top, width, height, TRUE);
}

void Win32SaverWindow::retranslate() {
  panel_.retranslate();
  if (configuration_) configuration_->retranslate();
}

void Win32SaverWindow::show() {
  HWND window = main_.handle();
  if (window == nullptr) return;
  ::ShowWindow(window, layout_.placement == WindowPlacement::Embedded ? SW_SHOWNA : SW_SHOW);
  if (layout_.placement == WindowPlacement::Embedded) return;
  // A dialog with an owner is modal to it, as the system's own dialogs are, until it goes.
  if (isDialog() && layout_.parentWindow && !ownerDisabled_)
    ownerDisabled_ = std::make_unique<DisabledOwner>(windowOf(layout_.parentWindow));
  ::SetForegroundWindow(window);
  if (configuration_) ::SetFocus(configuration_->control("btnClose"));
}

std::optional<LRESULT> Win32SaverWindow::handleMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_CLOSE:
      // The window goes only through the slideshow's own close steps, which end in
      // destroyWindow.
      if (!destroyed_) events_.closeRequested();
      return 0;
    case WM_COMMAND:
      // The dialog's keyboard handling asks for its default and its cancel button by these ids.
      if (isDialog() && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        events_.closeRequested();
        return 0;
      }
      if (const auto action = panel_.actionOfCommand(wParam)) {
        events_.action(*action);
        return 0;
      }
      return std::nullopt;
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED) events_.minimized();
      if (wParam != SIZE_MINIMIZED && !isDialog()) events_.resized();
      return std::nullopt;
    case WM_DISPLAYCHANGE:
      if (!isDialog()) events_.monitorsChanged();
      return std::nullopt;
    case WM_SYSCOMMAND:
      // A running saver is not started again by the system.
      if ((wParam & 0xFFF0) == SC_SCREENSAVE && !isDialog()) return 0;
      return std::nullopt;
    case WM_DESTROY:
      // Not by destroyWindow: the window a preview lives in has taken it along.
      if (!destroyed_) events_.parentGone();
      return std::nullopt;
    case WM_TIMER:
      if (wParam != FollowParentTimer) return std::nullopt;
      followParent();
      return 0;
    default:
      return std::nullopt;
  }
}

// The preview fills its host window and ends with it.
void Win32SaverWindow::followParent() {
  HWND parent = ::GetParent(main_.handle());
  if (parent == nullptr || !::IsWindow(parent)) {
    ::KillTimer(main_.handle(), FollowParentTimer);
    events_.parentGone();
    return;
  }
  RECT client{};
  ::GetClientRect(parent, &client);
  const Size wanted{client.right - client.left, client.bottom - client.top};
  if (wanted != clientSize()) ::MoveWindow(main_.handle(), 0, 0, wanted.width, wanted.height, TRUE);
}

Size Win32SaverWindow::clientSize() const {
  return main_.clientSize();
}

Point Win32SaverWindow::clientOrigin() const {
  POINT origin{0, 0};
  if (main_.handle() != nullptr) ::ClientToScreen(main_.handle(), &origin);
  return {origin.x, origin.y};
}

int Win32SaverWindow::monitorCount() const {
  return offeredMonitors().count();
}

Rect Win32SaverWindow::monitorGeometry(int index) const {
  return offeredMonitors().geometry(index);
}

OfferedMonitors Win32SaverWindow::offeredMonitors() const {
  const Point origin = clientOrigin();
  const Size size = clientSize();
  return {offersEveryMonitor(layout_.placement),
          {origin.x, origin.y, origin.x + size.width, origin.y + size.height},
          monitorsPrimaryFirst()};
}

WindowSurface* Win32SaverWindow::openMirrorWindow(const Rect& geometry) {
  if (geometry.isEmpty()) return nullptr;
  mirror_ = std::make_unique<SurfaceWindow>(
      SurfaceWindowStyle{WS_POPUP, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, main_.handle(), geometry},
      title_.c_str());
  mirror_->hideCursor(cursorHidden_);
  ::ShowWindow(mirror_->handle(), SW_SHOWNA);
  return mirror_.get();
}

void Win32SaverWindow::closeMirrorWindow() {
  mirror_.reset();
}

// A surface that is never painted shows its fill: black, like the main window's background.
void Win32SaverWindow::openCoverWindow(const Rect& geometry) {
  if (geometry.isEmpty()) return;
  auto cover = std::make_unique<SurfaceWindow>(
      SurfaceWindowStyle{WS_POPUP, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, main_.handle(), geometry},
      title_.c_str());
  cover->setFillColor(0);
  cover->hideCursor(cursorHidden_);
  ::ShowWindow(cover->handle(), SW_SHOWNA);
  covers_.push_back(std::move(cover));
}

void Win32SaverWindow::closeCoverWindows() {
  covers_.clear();
}

// The host's cursor switch is the system's show count; the windows also draw no cursor of their
// own over their client area while it is hidden.
void Win32SaverWindow::showCursor(bool visible) {
  if (cursorHidden_ == !visible) return;
  cursorHidden_ = !visible;
  ::ShowCursor(visible ? TRUE : FALSE);
  main_.hideCursor(cursorHidden_);
  if (mirror_) mirror_->hideCursor(cursorHidden_);
  for (auto& cover : covers_) cover->hideCursor(cursorHidden_);
  if (!visible) ::SetCursor(nullptr);
}

Point Win32SaverWindow::cursorPosition() const {
  POINT position{};
  ::GetCursorPos(&position);
  return {position.x, position.y};
}

Size Win32SaverWindow::presPanelSize() const {
  return panel_.size();
}

void Win32SaverWindow::placePresPanel(Point topLeft) {
  panel_.place(topLeft);
}

void Win32SaverWindow::setPresPanelVisible(bool visible) {
  panel_.setVisible(visible);
}

void Win32SaverWindow::setActionEnabled(PresAction action, bool enabled) {
  panel_.setEnabled(action, enabled);
}

void Win32SaverWindow::setWindowColor(std::uint32_t colorRef) {
  main_.setFillColor(colorRef);
}

void Win32SaverWindow::setTitle(const std::string& title) {
  title_ = wideText(title);
  if (main_.handle() != nullptr) ::SetWindowTextW(main_.handle(), title_.c_str());
  if (mirror_) ::SetWindowTextW(mirror_->handle(), title_.c_str());
}

void Win32SaverWindow::hideWindow() {
  if (main_.handle() != nullptr) ::ShowWindow(main_.handle(), SW_HIDE);
}

void Win32SaverWindow::destroyWindow() {
  if (destroyed_) return;
  destroyed_ = true;
  mirror_.reset();
  covers_.clear();
  // Its windows go with the main window; the panel itself stays until this object goes, since
  // the close may have come from one of its own buttons.
  if (configuration_) configuration_->stopEffectPreview();
  // The owner comes back before the dialog goes, so that the system activates it again.
  if (ownerDisabled_) ownerDisabled_->release();
  main_.destroy();
  events_.destroyed();
}

}  // namespace glimmer
