#include "qt/painted_video.h"

#include <QPainter>
#include <QVideoFrame>

namespace glimmer {

PaintedVideo::PaintedVideo(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(&sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
    if (!frame.isValid()) return;
    frame_ = frame.toImage();
    update();
  });
}

void PaintedVideo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (frame_.isNull()) return;
  const QSize shown = frame_.size().scaled(size(), Qt::KeepAspectRatio);
  const QRect target((width() - shown.width()) / 2, (height() - shown.height()) / 2, shown.width(),
                     shown.height());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, frame_);
  ++framesPainted_;
}

}  // namespace glimmer
