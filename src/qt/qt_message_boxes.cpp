#include "qt/qt_message_boxes.h"

#include <QMessageBox>
#include <iostream>

#include "qt/qt_text.h"

namespace glimmer {

void QtMessageBoxes::showError(std::string_view caption, std::string_view text) {
  errorShown_ = true;
  // Standard error keeps the text after the box is gone, for a saver started from a terminal or
  // by a host that logs its output.
  std::cerr << caption << ": " << text << '\n';
  QMessageBox box(QMessageBox::Critical, qtText(caption), qtText(text), QMessageBox::Ok);
  box.exec();
}

}  // namespace glimmer
