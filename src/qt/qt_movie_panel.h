#pragma once

#include <QWidget>

#include "core/platform/movie_panel.h"

class QVideoWidget;

namespace glimmer {

// The movie panel of the Qt main window: a borderless child widget holding the video output.
class QtMoviePanel final : public MoviePanel {
 public:
  // The panel widget is made as a hidden child of `parent`, which owns it.
  explicit QtMoviePanel(QWidget& parent);

  void setBounds(int left, int top, int width, int height) override;
  void show() override;
  void hide() override;
  void setEnabled(bool enabled) override;

  QVideoWidget& videoOutput() { return *video_; }
  QWidget& widget() { return *panel_; }

 private:
  QWidget* panel_;
  QVideoWidget* video_;
};

}  // namespace glimmer
