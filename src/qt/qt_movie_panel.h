#pragma once

#include <QWidget>

#include "core/platform/movie_panel.h"
#include "qt/video_output_choice.h"

class QVideoSink;
class QVideoWidget;

namespace glimmer {

class PaintedVideo;

// The movie panel of the Qt main window: a borderless child widget holding the video output,
// Qt's video widget or frames the panel paints itself (see chooseVideoOutput).
class QtMoviePanel final : public MoviePanel {
 public:
  // The panel widget is made as a hidden child of `parent`, which owns it.
  explicit QtMoviePanel(QWidget& parent, VideoOutputKind output = chooseVideoOutput());

  void setBounds(int left, int top, int width, int height) override;
  void show() override;
  void hide() override;
  void setEnabled(bool enabled) override;

  // The widget the video shows in (hidden while a Flash movie has the panel).
  QWidget& videoOutput() { return *output_; }
  // What a media player renders into (the video widget or the painted output's sink), and the
  // sink that receives its frames.
  QObject& videoTarget();
  QVideoSink& videoSink();
  VideoOutputKind outputKind() const {
    return painted_ != nullptr ? VideoOutputKind::PaintedFrames : VideoOutputKind::VideoWidget;
  }
  // The painted output; nullptr with the video widget.
  PaintedVideo* paintedVideo() { return painted_; }
  QWidget& widget() { return *panel_; }

 private:
  QWidget* panel_;
  QVideoWidget* video_ = nullptr;
  PaintedVideo* painted_ = nullptr;
  QWidget* output_ = nullptr;
};

}  // namespace glimmer
