#include "qt/event_boundary.h"

#include <QMessageBox>
#include <exception>
#include <string>

#include "qt/qt_text.h"

namespace glimmer {
namespace {

void reportFailure(const char* what) {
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
