#include "qt/qt_message_boxes.h"

#include <QMessageBox>

#include "qt/qt_text.h"

namespace glimmer {

void QtMessageBoxes::showErrorBox(std::string_view caption, std::string_view text) {
  QMessageBox box(QMessageBox::Critical, qtText(caption), qtText(text), QMessageBox::Ok);
  box.exec();
}

}  // namespace glimmer
