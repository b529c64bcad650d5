#include "win32/event_boundary.h"

#include <cstdio>
#include <exception>

#include "core/app/failure_report.h"
#include "win32/window_text.h"

namespace glimmer {
namespace {

void reportFailure(const std::exception_ptr& failure) {
  const FailureReport report = reportForFailure(failure);
  std::fprintf(stderr, "%s\n", report.logged.c_str());
  std::fflush(stderr);
  if (report.shown) {
    ::MessageBoxW(nullptr, wideText(*report.shown).c_str(), L"Screen Saver",
                  MB_OK | MB_ICONERROR | MB_TASKMODAL);
  }
}

}  // namespace

void runAtEventBoundary(const std::function<void()>& step) {
  if (!step) return;
  try {
    step();
  } catch (...) {
    reportFailure(std::current_exception());
  }
}

std::optional<LRESULT> answerAtEventBoundary(
    const std::function<std::optional<LRESULT>()>& answer) {
  try {
    return answer();
  } catch (...) {
    reportFailure(std::current_exception());
    return std::nullopt;
  }
}

}  // namespace glimmer
