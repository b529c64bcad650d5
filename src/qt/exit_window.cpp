#include "qt/exit_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <functional>

#include "qt/picture_button_icons.h"

namespace glimmer {
namespace {

class ClickablePicture : public QLabel {
 public:
  ClickablePicture(QWidget* parent, std::function<void()> clicked)
      : QLabel(parent), clicked_(std::move(clicked)) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
      clicked_();
  }

 private:
  std::function<void()> clicked_;
};

QRect qtRect(const Rect& rect) {
  return {rect.left, rect.top, rect.width(), rect.height()};
}

// The picture over a white face with a black outline, which shows where the picture is
// transparent.
QPixmap bannerPixmap(const Bitmap32& picture) {
  QPixmap pixmap(picture.width(), picture.height());
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
  const QImage image(reinterpret_cast<const uchar*>(picture.pixels().data()), picture.width(),
                     picture.height(), picture.width() * 4, QImage::Format_ARGB32);
  painter.drawImage(0, 0, image);
  return pixmap;
}

}  // namespace

TExitWindow::TExitWindow(const Bitmap32& picture, const ExitBannerGeometry& geometry,
                         ExitBannerClicks& clicks)
    : QDialog(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      imgBanner_(new ClickablePicture(this, [&clicks] { clicks.imgBannerClick(); })),
      imgClose_(new ClickablePicture(this, [&clicks] { clicks.CloseClick(); })) {
  setWindowTitle("Exit Banner");
  clicks.setCloseWindow([this] { accept(); });
  setGeometry(qtRect(geometry.window));
  setFixedSize(geometry.window.width(), geometry.window.height());
  imgBanner_->setGeometry(0, 0, geometry.window.width(), geometry.window.height());
  imgBanner_->setPixmap(bannerPixmap(picture));
  if (clicks.handCursor()) imgBanner_->setCursor(Qt::PointingHandCursor);
  imgClose_->setGeometry(qtRect(geometry.closeMark));
  imgClose_->setPixmap(closeMarkPixmap());
  imgClose_->setCursor(Qt::PointingHandCursor);
  imgClose_->setToolTip("Close");
}

void QtExitBannerWindow::showModal(const Bitmap32& picture, const ExitBannerGeometry& geometry,
                                   ExitBannerClicks& clicks) {
  TExitWindow window(picture, geometry, clicks);
  window.exec();
  clicks.setCloseWindow({});
}

}  // namespace glimmer
