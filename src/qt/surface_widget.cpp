#include "qt/surface_widget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "core/graphics/bitmap_draw.h"
#include "core/graphics/pixel_transfer.h"
#include "qt/bitmap_image.h"

namespace glimmer {
namespace {

Pixel32 opaquePixel(QColor color) {
  return color.rgb() | 0xFF000000u;
}

QRect toQRect(const Rect& rect) {
  return {rect.left, rect.top, rect.width(), rect.height()};
}

}  // namespace

Point cursorInDisplayPixels() {
  const QPoint position = QCursor::pos();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal scale = screen != nullptr ? screen->devicePixelRatio() : 1.0;
  return {qRound(position.x() * scale), qRound(position.y() * scale)};
}

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent) {
  // Every pixel is painted from the picture: Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

QSize SurfaceWidget::pixelSize() const {
  const qreal scale = devicePixelRatioF();
  return {qRound(width() * scale), qRound(height() * scale)};
}

void SurfaceWidget::followWidgetSize() {
  const QSize pixels = pixelSize();
  const qreal scale = devicePixelRatioF();
  if (screen_.width() == pixels.width() && screen_.height() == pixels.height()) {
    if (!view_.isNull() && view_.devicePixelRatio() != scale) view_.setDevicePixelRatio(scale);
    return;
  }
  Bitmap32 resized(pixels.width(), pixels.height());
  clearBitmap(resized, opaquePixel(fill_));
  const Rect kept{0, 0, std::min(screen_.width(), resized.width()),
                  std::min(screen_.height(), resized.height())};
  surfaceCopy(resized, kept, screen_, kept);
  screen_ = std::move(resized);
  view_ = imageViewOf(screen_);
  view_.setDevicePixelRatio(scale);
}

void SurfaceWidget::captureRect(const Rect& surfaceRect, Bitmap32& picture,
                                const Rect& pictureRect) {
  followWidgetSize();
  makeOpaque(screen_, surfaceRect);
  surfaceCopy(picture, pictureRect, screen_, surfaceRect);
}

void SurfaceWidget::copyRect(const Rect& destinationRect, const Bitmap32& source,
                             const Rect& sourceRect) {
  followWidgetSize();
  surfaceCopy(screen_, destinationRect, source, sourceRect);
  showChanged(destinationRect);
}

bool SurfaceWidget::composeRect(const Rect& destinationRect, const FrameComposer& compose) {
  followWidgetSize();
  const Rect area = intersectRects(destinationRect, screen_.bounds());
  if (!area.isEmpty()) compose(screen_, area);
  showChanged(destinationRect);
  return true;
}

void SurfaceWidget::showChanged(const Rect& destinationRect) {
  painted_ = true;
  const qreal scale = devicePixelRatioF();
  const QRectF pixels(toQRect(destinationRect));
  const QRect changed =
      QRectF(pixels.topLeft() / scale, pixels.size() / scale).toAlignedRect().intersected(rect());
  if (!changed.isEmpty()) repaint(changed);
}

void SurfaceWidget::setFillColor(QColor color) {
  fill_ = color;
  if (!painted_) clearBitmap(screen_, opaquePixel(fill_));
  update();
}

const Bitmap32& SurfaceWidget::shown() {
  followWidgetSize();
  makeOpaque(screen_, screen_.bounds());
  return screen_;
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  followWidgetSize();
  QPainter painter(this);
  // The picture holds a pixel for each of the display's pixels: a scaled display (a HiDPI
  // screen) shows it as it is, never doubled up from a picture of the widget's logical size.
  const qreal scale = devicePixelRatioF();
  const QRectF area(event->rect());
  painter.drawImage(area, view_, QRectF(area.topLeft() * scale, area.size() * scale));
}

}  // namespace glimmer
