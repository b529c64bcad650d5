#include "win32/event_boundary.h"

#include "win32/window_text.h"

namespace glimmer {
namespace {

void showFailureBox(const std::string& text) {
  ::MessageBoxW(nullptr, wideText(text).c_str(), L"Screen Saver",
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace

void runAtEventBoundary(const std::function<void()>& step) {
  runReportingFailures(step, &showFailureBox);
}

std::optional<LRESULT> answerAtEventBoundary(
    const std::function<std::optional<LRESULT>()>& answer) {
  try {
    return answer();
  } catch (...) {
    reportEventFailure(std::current_exception(), &showFailureBox);
    return std::nullopt;
  }
}

}  // namespace glimmer
