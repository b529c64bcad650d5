#include "qt/picture_button_icons.h"

#include <QPainter>
#include <QPolygonF>

namespace glimmer {
namespace {

constexpr int PictureSize = 16;
const QColor Green(0, 160, 0);
const QColor Red(200, 0, 0);

QPolygonF shapeOf(ButtonPicture picture) {
  switch (picture) {
    case ButtonPicture::ArrowUp:
      return QPolygonF({{8, 2}, {14, 9}, {10, 9}, {10, 14}, {6, 14}, {6, 9}, {2, 9}});
    case ButtonPicture::ArrowDown:
      return QPolygonF({{8, 14}, {14, 7}, {10, 7}, {10, 2}, {6, 2}, {6, 7}, {2, 7}});
    case ButtonPicture::Play:
      return QPolygonF({{4, 2}, {13, 8}, {4, 14}});
    case ButtonPicture::Stop:
      return QPolygonF({{3, 3}, {13, 3}, {13, 13}, {3, 13}});
  }
  return {};
}

}  // namespace

QIcon buttonPictureIcon(ButtonPicture picture) {
  QPixmap pixmap(PictureSize, PictureSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(picture == ButtonPicture::Stop ? Red : Green);
  painter.drawPolygon(shapeOf(picture));
  painter.end();
  return QIcon(pixmap);
}

QPixmap closeMarkPixmap() {
  constexpr int Size = 21;
  QPixmap pixmap(Size, Size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(120, 0, 0), 1));
  painter.setBrush(QColor(210, 30, 30));
  painter.drawRoundedRect(QRectF(0.5, 0.5, Size - 1, Size - 1), 4, 4);
  painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(6.5, 6.5), QPointF(14.5, 14.5));
  painter.drawLine(QPointF(14.5, 6.5), QPointF(6.5, 14.5));
  painter.end();
  return pixmap;
}

}  // namespace glimmer
