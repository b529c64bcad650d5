#include "qt/painted_video.h"

#include <QPainter>
#include <QVideoFrame>

#include "core/slideshow/video_picture_rect.h"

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
  const Rect shown = VideoPictureRect(frame_.width(), frame_.height(), width(), height());
  const QRect target(shown.left, shown.top, shown.width(), shown.height());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, frame_);
  ++framesPainted_;
}

}  // namespace glimmer
