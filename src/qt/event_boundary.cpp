#include "core/frontend/event_boundary.h"

#include <QMessageBox>

#include "qt/qt_text.h"

namespace glimmer {
namespace {

void showFailureBox(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, qtText("Screen Saver"),
                  QString::fromLocal8Bit(text.c_str()), QMessageBox::Ok);
  box.exec();
}

}  // namespace

void runAtEventBoundary(const std::function<void()>& step) {
  runReportingFailures(step, &showFailureBox);
}

}  // namespace glimmer
