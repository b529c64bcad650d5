#include "qt/qt_movie_panel.h"

#include <QVBoxLayout>
#include <QVideoSink>
#include <QVideoWidget>

#include "qt/painted_video.h"

namespace glimmer {

QtMoviePanel::QtMoviePanel(QWidget& parent, std::optional<VideoOutputKind> output)
    : panel_(new QWidget(&parent)), kind_(output) {
  auto* layout = new QVBoxLayout(panel_);
  layout->setContentsMargins(0, 0, 0, 0);
  panel_->hide();
}

void QtMoviePanel::makeOutput() {
  if (output_ != nullptr) return;
  if (kind_.value_or(chooseVideoOutput()) == VideoOutputKind::PaintedFrames) {
    painted_ = new PaintedVideo(panel_);
    output_ = painted_;
  } else {
    video_ = new QVideoWidget(panel_);
    // The panel has the shape the item's code gives the video (see VideoPictureRect).
    video_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    output_ = video_;
  }
  const bool passesMouse = panel_->testAttribute(Qt::WA_TransparentForMouseEvents);
  output_->setAttribute(Qt::WA_TransparentForMouseEvents, passesMouse);
  panel_->layout()->addWidget(output_);
}

QWidget& QtMoviePanel::videoOutput() {
  makeOutput();
  return *output_;
}

PaintedVideo* QtMoviePanel::paintedVideo() {
  makeOutput();
  return painted_;
}

QObject& QtMoviePanel::videoTarget() {
  makeOutput();
  if (painted_ != nullptr) return painted_->sink();
  return *video_;
}

QVideoSink& QtMoviePanel::videoSink() {
  makeOutput();
  if (painted_ != nullptr) return painted_->sink();
  return *video_->videoSink();
}

// Bounds come in the client area's pixels (see QtSaverWindow::clientSize).
void QtMoviePanel::setBounds(int left, int top, int width, int height) {
  const qreal scale = panel_->devicePixelRatioF();
  panel_->setGeometry(QRectF(left / scale, top / scale, width / scale, height / scale).toRect());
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
  if (output_ != nullptr) output_->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

}  // namespace glimmer
