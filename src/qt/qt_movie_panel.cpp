#include "qt/qt_movie_panel.h"

#include <QVBoxLayout>
#include <QVideoWidget>

namespace glimmer {

QtMoviePanel::QtMoviePanel(QWidget& parent)
    : panel_(new QWidget(&parent)), video_(new QVideoWidget(panel_)) {
  auto* layout = new QVBoxLayout(panel_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(video_);
  panel_->hide();
}

void QtMoviePanel::setBounds(int left, int top, int width, int height) {
  panel_->setGeometry(left, top, width, height);
}

void QtMoviePanel::show() {
  panel_->show();
  panel_->raise();
}

void QtMoviePanel::hide() {
  panel_->hide();
}

// A disabled panel lets the mouse through to the main window and its exit rules.
void QtMoviePanel::setEnabled(bool enabled) {
  panel_->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
  video_->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

}  // namespace glimmer
