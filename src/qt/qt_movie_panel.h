#pragma once

#include <QWidget>
#include <optional>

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
  // The panel widget is made as a hidden child of `parent`, which owns it. Without a kind, the
  // output is chosen when a video first needs it, so that a run without video never probes the
  // display's OpenGL.
  explicit QtMoviePanel(QWidget& parent, std::optional<VideoOutputKind> output = std::nullopt);

  void setBounds(int left, int top, int width, int height) override;
  void show() override;
  void hide() override;
  void setEnabled(bool enabled) override;

  // The widget the video shows in (hidden while a Flash movie has the panel).
  QWidget& videoOutput();
  // What a media player renders into (the video widget or the painted output's sink), and the
  // sink that receives its frames.
  QObject& videoTarget();
  QVideoSink& videoSink();
  // The painted output; nullptr with the video widget.
  PaintedVideo* paintedVideo();
  QWidget& widget() { return *panel_; }
  // The video output when a video has made it, else nullptr; inline, as the Flash plugin reaches
  // the panel through inline members only.
  QWidget* existingVideoOutput() { return output_; }

 private:
  QWidget* panel_;
  QVideoWidget* video_ = nullptr;
  PaintedVideo* painted_ = nullptr;
  QWidget* output_ = nullptr;
  std::optional<VideoOutputKind> kind_;

  void makeOutput();
};

}  // namespace glimmer
