#include "qt/qt_desktop_capture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "qt/bitmap_image.h"

namespace glimmer {

void QtDesktopCapture::CaptureDesktop(Bitmap32& surface) {
  if (!desktop_) {
    QScreen* screen = QGuiApplication::primaryScreen();
    desktop_ = screen != nullptr ? screen->grabWindow(0).toImage() : QImage();
  }
  copyImageOnto(*desktop_, surface);
}

}  // namespace glimmer
