#include "qt/surface_widget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "qt/bitmap_image.h"

namespace glimmer {
namespace {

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

std::optional<Size> SurfaceWidget::windowPixelSize() {
  const QSize pixels = pixelSize();
  return Size{pixels.width(), pixels.height()};
}

Bitmap32 SurfaceWidget::newPixels(Size size) {
  // Asked once the application runs, not when the widget is made: the display is known then.
  if (!presenterAsked_) {
    presenterAsked_ = true;
    presenter_ = makeDirectPresenter();
  }
  if (presenter_) {
    if (std::optional<Bitmap32> shared = presenter_->sharedPixels(size)) return std::move(*shared);
  }
  return BitmapWindowSurface::newPixels(size);
}

void SurfaceWidget::beforeWrite() {
  if (presenter_) presenter_->waitUntilRead();
}

const QImage& SurfaceWidget::view() {
  Bitmap32& pixels = BitmapWindowSurface::screen();
  const qreal scale = devicePixelRatioF();
  const bool samePixels = !view_.isNull() && !pixels.empty() &&
                          view_.constBits() == reinterpret_cast<const uchar*>(pixels.row(0)) &&
                          view_.width() == pixels.width() && view_.height() == pixels.height();
  if (!samePixels) view_ = imageViewOf(pixels);
  if (!view_.isNull() && view_.devicePixelRatio() != scale) view_.setDevicePixelRatio(scale);
  return view_;
}

void SurfaceWidget::showChanged(const Rect& changed) {
  if (changed.isEmpty() || showDirectly(changed)) return;
  const qreal scale = devicePixelRatioF();
  const QRectF pixels(toQRect(changed));
  const QRect area =
      QRectF(pixels.topLeft() / scale, pixels.size() / scale).toAlignedRect().intersected(rect());
  if (!area.isEmpty()) repaint(area);
}

bool SurfaceWidget::showDirectly(const Rect& changed) {
  // A scaled display keeps the plain path: the window's pixels and the widget's would need
  // rounding to meet.
  if (!presenter_ || devicePixelRatioF() != 1.0 || !isVisible()) return false;
  QWindow* native = window()->windowHandle();
  if (native == nullptr || !native->isExposed()) return false;
  // Where Qt would clip the widget's paint (a parent smaller than the widget), or a widget lies
  // over it, Qt paints.
  const QRect area = toQRect(changed);
  if (!(QRegion(area) - visibleRegion()).isEmpty() || coveredWithin(area)) return false;
  if (!presenter_->show(BitmapWindowSurface::screen(), changed, window()->winId(),
                        mapTo(window(), QPoint(0, 0))))
    return false;
  watchExposures(native);
  backingStoreBehind_ = true;
  return true;
}

void SurfaceWidget::watchExposures(QWindow* native) {
  if (watched_ == native) return;
  if (watched_) watched_->removeEventFilter(this);
  watched_ = native;
  native->installEventFilter(this);
}

bool SurfaceWidget::eventFilter(QObject* watched, QEvent* event) {
  // Marked dirty before Qt handles the exposure, so that it paints the surface from its pixels
  // rather than flush an old frame.
  if (watched == watched_ && event->type() == QEvent::Expose && backingStoreBehind_) {
    backingStoreBehind_ = false;
    update();
  }
  return QWidget::eventFilter(watched, event);
}

// A widget over the surface is painted into the same native window by Qt: the direct path would
// paint over it. The X server keeps other windows (native children, other top-levels) apart.
bool SurfaceWidget::coveredWithin(const QRect& area) const {
  for (const QObject* object : children()) {
    const auto* child = qobject_cast<const QWidget*>(object);
    if (child != nullptr && child->isVisible() && child->geometry().intersects(area)) return true;
  }
  const QWidget* parent = parentWidget();
  if (parent == nullptr || isWindow()) return false;
  const QRect inParent = area.translated(pos());
  bool above = false;
  for (const QObject* object : parent->children()) {
    if (object == this) {
      above = true;
      continue;
    }
    const auto* sibling = qobject_cast<const QWidget*>(object);
    if (above && sibling != nullptr && !sibling->isWindow() && sibling->isVisible() &&
        sibling->geometry().intersects(inParent))
      return true;
  }
  return false;
}

void SurfaceWidget::setFillColor(QColor color) {
  BitmapWindowSurface::setFillColor(color.rgb());
  update();
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  followWindowSize();
  if (event->rect() == rect()) backingStoreBehind_ = false;
  QPainter painter(this);
  // The picture holds a pixel for each of the display's pixels: a scaled display (a HiDPI
  // screen) shows it as it is, never doubled up from a picture of the widget's logical size.
  const qreal scale = devicePixelRatioF();
  const QRectF area(event->rect());
  painter.drawImage(area, view(), QRectF(area.topLeft() * scale, area.size() * scale));
}

}  // namespace glimmer
