// Shows one of the saver's auxiliary windows with sample contents and saves a picture of it, for
// the screenshots of the documentation (scripts/screenshots.sh runs it under Xvfb).
#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <cstring>
#include <iostream>
#include <string>

#include "core/frontend/window_gallery_support.h"
#include "core/platform/silent_media_player.h"
#include "core/windows/exit_banner.h"
#include "core/windows/playlist_editor.h"
#include "qt/about_window.h"
#include "qt/exit_window.h"
#include "qt/playlist_window.h"
#include "qt/program_icon.h"

namespace glimmer {
namespace {

constexpr int GrabDelayMs = 400;

// Grabs the widget (or the whole screen) once it is on screen, then closes it.
void grabLater(QWidget& widget, const QString& out, bool wholeScreen) {
  QTimer::singleShot(GrabDelayMs, &widget, [&widget, out, wholeScreen] {
    const QPixmap picture = wholeScreen ? widget.screen()->grabWindow(0) : widget.grab();
    if (!picture.save(out)) std::cerr << "cannot write " << out.toStdString() << '\n';
    widget.close();
  });
}

int showPlaylist(const QString& out) {
  SilentMediaPlayer player;
  InertMessages messages;
  PlaylistEditor editor(player, messages, "Sample Saver");
  editor.addChosenFiles({"/home/user/Music/Morning Light.mp3", "/home/user/Music/Rondo.mid",
                         "/home/user/Music/Waves at Dusk.wav", "/home/user/Music/Old Radio.wma"});
  editor.select(1);
  TPlaylistWindow window(nullptr, editor);
  window.show();
  grabLater(window, out, false);
  return window.exec();
}

int showAbout(const QString& out) {
  InertShell shell;
  const TSCVarSizeInfo strings = sampleAboutStrings();
  TAboutWindow window(nullptr, QApplication::windowIcon(), shell, shell);
  window.FormShow(strings);
  window.show();
  grabLater(window, out, false);
  return window.exec();
}

Bitmap32 samplePicture(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, width, height);
  gradient.setColorAt(0, QColor(20, 60, 140));
  gradient.setColorAt(1, QColor(90, 180, 220));
  painter.fillRect(image.rect(), gradient);
  painter.setPen(Qt::white);
  painter.setFont(QFont("DejaVu Sans", 22, QFont::Bold));
  painter.drawText(image.rect().adjusted(0, 0, 0, -40), Qt::AlignCenter, "Thank you for watching");
  painter.setFont(QFont("DejaVu Sans", 12));
  painter.drawText(image.rect().adjusted(0, 60, 0, 0), Qt::AlignCenter,
                   "More savers at www.example.com");
  painter.end();
  Bitmap32 picture(width, height);
  for (int y = 0; y < height; ++y)
    std::memcpy(&picture.pixels()[static_cast<std::size_t>(y) * width], image.constScanLine(y),
                static_cast<std::size_t>(width) * 4);
  return picture;
}

int showExitBanner(const QString& out) {
  InertShell shell;
  const Bitmap32 picture = samplePicture(480, 300);
  const QSize screen = QApplication::primaryScreen()->size();
  ExitBannerClicks clicks(shell, shell, "https://www.example.com/");
  TExitWindow window(picture, exitBannerGeometry({480, 300}, {screen.width(), screen.height()}),
                     clicks);
  window.show();
  grabLater(window, out, true);
  return window.exec();
}

}  // namespace
}  // namespace glimmer

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(glimmer::programIcon());
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::cerr << "usage: glimmer-window-gallery playlist|about|exit-banner OUT.png\n";
    return 2;
  }
  const QString& which = args[1];
  if (which == "playlist")
    glimmer::showPlaylist(args[2]);
  else if (which == "about")
    glimmer::showAbout(args[2]);
  else if (which == "exit-banner")
    glimmer::showExitBanner(args[2]);
  else
    return 2;
  return 0;
}
