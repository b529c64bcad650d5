#include "core/frontend/event_boundary.h"

#include <cstdio>

#include "core/app/failure_report.h"

namespace glimmer {

void reportEventFailure(const std::exception_ptr& failure, FailureBox box) {
  const FailureReport report = reportForFailure(failure);
  std::fprintf(stderr, "%s\n", report.logged.c_str());
  std::fflush(stderr);
  if (report.shown && box != nullptr) box(*report.shown);
}

void runReportingFailures(const std::function<void()>& step, FailureBox box) {
  if (!step) return;
  try {
    step();
  } catch (...) {
    reportEventFailure(std::current_exception(), box);
  }
}

}  // namespace glimmer
