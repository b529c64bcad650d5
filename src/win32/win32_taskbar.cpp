#include "win32/win32_taskbar.h"

#include <windows.h>

namespace glimmer {
namespace {

HWND taskbarWindow() {
  return ::FindWindowW(L"Shell_TrayWnd", nullptr);
}

}  // namespace

void Win32Taskbar::hideTaskbar() {
  if (HWND taskbar = taskbarWindow()) ::ShowWindow(taskbar, SW_HIDE);
}

void Win32Taskbar::showTaskbarWithoutActivating() {
  if (HWND taskbar = taskbarWindow()) ::ShowWindow(taskbar, SW_SHOWNA);
}

}  // namespace glimmer
