#include "win32/win32_message_boxes.h"

#include <windows.h>

#include <iostream>

#include "win32/window_text.h"

namespace glimmer {

// Without an owner: the message may come before the main window is on screen, and it must not
// hide behind a top-most saver.
void Win32MessageBoxes::showError(std::string_view caption, std::string_view text) {
  errorShown_ = true;
  // As on Linux, standard error keeps the text after the box is gone, where the saver's start
  // gave it one (a redirected output, a console that started it, Wine's terminal); a program
  // without one loses nothing by the write.
  std::cerr << caption << ": " << text << std::endl;
  ::MessageBoxW(nullptr, wideText(text).c_str(), wideText(caption).c_str(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND | MB_TOPMOST);
}

}  // namespace glimmer
