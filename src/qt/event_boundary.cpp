#include "qt/event_boundary.h"

#include <QMessageBox>
#include <exception>
#include <iostream>
#include <string>

#include "qt/qt_text.h"

namespace glimmer {
namespace {

// Standard error keeps the text for a saver started from a terminal or a host's log.
void reportFailure(const char* what) {
  std::cerr << "glimmer: " << what << '\n';
  QMessageBox box(QMessageBox::Critical, qtText("Screen Saver"), QString::fromLocal8Bit(what),
                  QMessageBox::Ok);
  box.exec();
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
