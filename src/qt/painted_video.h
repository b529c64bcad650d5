#pragma once

#include <QImage>
#include <QVideoSink>
#include <QWidget>

namespace glimmer {

// A video output without OpenGL: the frames arrive in a video sink and the widget paints the
// latest one, kept in its aspect ratio and centred (VideoPictureRect, which the video export
// shares), as the video widget shows them.
class PaintedVideo final : public QWidget {
 public:
  explicit PaintedVideo(QWidget* parent);

  QVideoSink& sink() { return sink_; }
  // The frames painted so far, for the tests.
  int framesPainted() const { return framesPainted_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVideoSink sink_;
  QImage frame_;
  int framesPainted_ = 0;
};

}  // namespace glimmer
