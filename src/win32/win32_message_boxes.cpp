#include "win32/win32_message_boxes.h"

#include <windows.h>

#include "win32/window_text.h"

namespace glimmer {

// Without an owner: the message may come before the main window is on screen, and it must not
// hide behind a top-most saver.
void Win32MessageBoxes::showErrorBox(std::string_view caption, std::string_view text) {
  ::MessageBoxW(nullptr, wideText(text).c_str(), wideText(caption).c_str(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND | MB_TOPMOST);
}

}  // namespace glimmer
