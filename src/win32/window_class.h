#pragma once

#include <windows.h>

namespace glimmer {

// How a window class of the front end looks before its windows paint themselves.
struct WindowClassLook {
  UINT style = 0;
  HICON icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
};

// Registers the class with this name in the program's module the first time it is asked for;
// later calls find it registered and do nothing.
void registerWindowClassOnce(const wchar_t* name, WNDPROC procedure,
                             const WindowClassLook& look = {});

}  // namespace glimmer
