#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"
#include "core/platform/window_surface.h"

namespace glimmer {

// The slideshow's image control: a widget that shows a picture of its own size in the display's
// pixels (twice its logical size on a display scaled by 2). The transition worker hands it frames
// one by one through the synchronised call, so every copy is painted at once rather than when the
// event loop next gets round to it.
class SurfaceWidget : public QWidget, public WindowSurface {
 public:
  explicit SurfaceWidget(QWidget* parent = nullptr);

  void captureRect(const Rect& surfaceRect, Bitmap32& picture, const Rect& pictureRect) override;
  void copyRect(const Rect& destinationRect, const Bitmap32& source,
                const Rect& sourceRect) override;
  bool composeRect(const Rect& destinationRect, const FrameComposer& compose) override;

  // The colour of whatever has never been painted, the window's colour.
  void setFillColor(QColor color);
  // What the widget shows, at its current size.
  const Bitmap32& shown();
  // The widget's size in the display's pixels.
  QSize pixelSize() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The picture follows the widget's size; a hidden widget gets its resize event only when shown,
  // so the size is checked whenever the picture is used.
  void followWidgetSize();
  // After pixels of destinationRect changed: the change is shown now. The alpha byte of the
  // picture is left as composed: the view is Format_RGB32, which Qt copies to an opaque backing
  // store without reading alpha, so no pass over every changed pixel is spent on it. Whatever
  // reads the picture back (a capture, shown()) gets it opaque, as a screen is.
  void showChanged(const Rect& destinationRect);

  Bitmap32 screen_;
  QImage view_;
  QColor fill_ = Qt::black;
  bool painted_ = false;
};

// The mouse cursor's screen position in the display's pixels (the primary screen's scale), the
// unit of every position the slideshow compares.
Point cursorInDisplayPixels();

}  // namespace glimmer
