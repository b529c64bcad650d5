#include "qt/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace glimmer {
namespace {

constexpr int IconSize = 24;
const QColor IconColor(0x30, 0x30, 0x30);

void drawPlay(QPainter& painter) {
  painter.drawPolygon(QPolygonF({{7, 4}, {7, 20}, {20, 12}}));
}

void drawPause(QPainter& painter) {
  painter.drawRect(QRectF(6, 5, 4, 14));
  painter.drawRect(QRectF(14, 5, 4, 14));
}

// An arrow pointing right; the Back arrow is its mirror image.
void drawArrow(QPainter& painter) {
  painter.drawPolygon(
      QPolygonF({{4, 10}, {12, 10}, {12, 5}, {20, 12}, {12, 19}, {12, 14}, {4, 14}}));
}

void drawCross(QPainter& painter) {
  QPen pen(IconColor, 3.5, Qt::SolidLine, Qt::RoundCap);
  painter.setPen(pen);
  painter.drawLine(QPointF(6, 6), QPointF(18, 18));
  painter.drawLine(QPointF(18, 6), QPointF(6, 18));
}

void drawShape(QPainter& painter, PresAction action) {
  switch (action) {
    case PresAction::Play:
      drawPlay(painter);
      break;
    case PresAction::Pause:
      drawPause(painter);
      break;
    case PresAction::Back:
      painter.translate(IconSize, 0);
      painter.scale(-1, 1);
      drawArrow(painter);
      break;
    case PresAction::Next:
      drawArrow(painter);
      break;
    case PresAction::Close:
      drawCross(painter);
      break;
  }
}

}  // namespace

QIcon presActionIcon(PresAction action) {
  QPixmap pixmap(IconSize, IconSize);
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(IconColor);
    drawShape(painter, action);
  }
  return QIcon(pixmap);
}

}  // namespace glimmer
