#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"
#include "core/platform/bitmap_window_surface.h"
#include "qt/direct_presenter.h"

namespace glimmer {

// The slideshow's image control: a widget that shows a picture of its own size in the display's
// pixels (twice its logical size on a display scaled by 2). The transition worker hands it frames
// one by one through the synchronised call, so every copy is shown at once rather than when the
// event loop next gets round to it: straight from the pixels' memory into the window where the
// display allows (DirectPresenter), else painted through Qt at once.
class SurfaceWidget : public QWidget, public BitmapWindowSurface {
 public:
  explicit SurfaceWidget(QWidget* parent = nullptr);

  // The colour of whatever has never been painted, the window's colour.
  void setFillColor(QColor color);
  // The widget's size in the display's pixels.
  QSize pixelSize() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A hidden widget gets its resize event only when shown, so the size is asked whenever the
  // pixels are used.
  std::optional<Size> windowPixelSize() override;
  Bitmap32 newPixels(Size size) override;
  void beforeWrite() override;
  void showChanged(const Rect& changed) override;
  // Shows `changed` (display pixels) straight from the pixels' memory; false when the display
  // cannot, or when a widget over the surface would be painted over.
  bool showDirectly(const Rect& changed);
  bool coveredWithin(const QRect& area) const;
  // The view follows the pixels' memory and the display's scale.
  const QImage& view();

  // Watches the native window for exposures: Qt answers one by flushing its backing store
  // without painting when nothing is dirty, and the backing store lacks what was shown directly.
  void watchExposures(QWindow* native);

  std::unique_ptr<DirectPresenter> presenter_;
  bool presenterAsked_ = false;
  QPointer<QWindow> watched_;
  bool backingStoreBehind_ = false;
  QImage view_;
};

// The mouse cursor's screen position in the display's pixels (the primary screen's scale), the
// unit of every position the slideshow compares.
Point cursorInDisplayPixels();

}  // namespace glimmer
