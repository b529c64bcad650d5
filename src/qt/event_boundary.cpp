#include "qt/event_boundary.h"

#include <QMessageBox>
#include <exception>
#include <iostream>

#include "core/app/failure_report.h"
#include "qt/qt_text.h"

namespace glimmer {
namespace {

// Standard error keeps the text for a saver started from a terminal or a host's log.
void reportFailure(const std::exception_ptr& failure) {
  const FailureReport report = reportForFailure(failure);
  std::cerr << report.logged << '\n';
  if (!report.shown) return;
  QMessageBox box(QMessageBox::Critical, qtText("Screen Saver"),
                  QString::fromLocal8Bit(report.shown->c_str()), QMessageBox::Ok);
  box.exec();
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

}  // namespace glimmer
