#include "qt/web_banner_image.h"

#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

namespace glimmer {

WebBannerImage::WebBannerImage(QWidget* parent) : QLabel(parent) {
  resize(468, 60);
  setAlignment(Qt::AlignCenter);
}

void WebBannerImage::LoadBannerImage(const std::optional<Bitmap32>& picture, bool hasLink) {
  clear();
  if (picture && !picture->empty()) {
    const QImage image(reinterpret_cast<const uchar*>(picture->pixels().data()), picture->width(),
                       picture->height(), picture->width() * 4, QImage::Format_ARGB32);
    setPixmap(QPixmap::fromImage(image));
  }
  setCursor(hasLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void WebBannerImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked)
    clicked();
}

}  // namespace glimmer
