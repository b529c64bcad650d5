#include "win32/event_boundary.h"

#include <windows.h>

#include <exception>

#include "win32/window_text.h"

namespace glimmer {
namespace {

void reportFailure(const char* what) {
  ::MessageBoxW(nullptr, wideText(what).c_str(), L"Screen Saver",
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace

void runAtEventBoundary(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    reportFailure(error.what());
  } catch (...) {
    reportFailure("Unknown error");
  }
}

}  // namespace glimmer
