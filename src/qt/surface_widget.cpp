#include "qt/surface_widget.h"

#include <QPaintEvent>
#include <QPainter>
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

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent) {
  // Every pixel is painted from the picture: Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void SurfaceWidget::followWidgetSize() {
  if (screen_.width() == width() && screen_.height() == height()) return;
  Bitmap32 resized(width(), height());
  clearBitmap(resized, opaquePixel(fill_));
  const Rect kept{0, 0, std::min(screen_.width(), resized.width()),
                  std::min(screen_.height(), resized.height())};
  surfaceCopy(resized, kept, screen_, kept);
  screen_ = std::move(resized);
  view_ = imageViewOf(screen_);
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
  const QRect changed = toQRect(destinationRect).intersected(rect());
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
  painter.drawImage(event->rect(), view_, event->rect());
}

}  // namespace glimmer
