#include "win32/window_class.h"

namespace glimmer {

void registerWindowClassOnce(const wchar_t* name, WNDPROC procedure, const WindowClassLook& look) {
  const HINSTANCE module = ::GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  if (::GetClassInfoExW(module, name, &windowClass)) return;
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = look.style;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = module;
  windowClass.hIcon = look.icon;
  windowClass.hCursor = look.cursor;
  windowClass.hbrBackground = look.background;
  windowClass.lpszClassName = name;
  ::RegisterClassExW(&windowClass);
}

}  // namespace glimmer
