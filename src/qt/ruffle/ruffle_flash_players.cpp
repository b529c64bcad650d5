#include "qt/ruffle/ruffle_flash_players.h"

#include <unistd.h>

#include <algorithm>

#include "qt/qt_flash_players.h"
#include "qt/ruffle/ruffle_files.h"
#include "qt/ruffle/ruffle_flash_player.h"
#include "qt/ruffle/ruffle_movie_scheme.h"

namespace glimmer {

RuffleFlashPlayers::RuffleFlashPlayers(QtMoviePanel& panel, std::filesystem::path runtimeFolder,
                                       std::chrono::milliseconds idleRelease)
    : panel_(panel), runtimeFolder_(std::move(runtimeFolder)), idleRelease_(idleRelease) {
  // A check a few times per idle span while the page lives: it costs nothing beside the page.
  releaseCheck_.setInterval(std::max(idleRelease / 4, std::chrono::milliseconds(50)));
  QObject::connect(&releaseCheck_, &QTimer::timeout, [this] { releaseIfIdle(); });
}

void RuffleFlashPlayers::warmUp(MoviePanel&) {
  page();
  movieExpected_ = true;
}

std::unique_ptr<FlashPlayer> RuffleFlashPlayers::createPlayer(MoviePanel&) {
  movieExpected_ = false;
  return std::make_unique<RuffleFlashPlayer>(page());
}

std::shared_ptr<RufflePage> RuffleFlashPlayers::page() {
  if (!page_) {
    page_ = std::make_shared<RufflePage>(panel_, runtimeFolder_);
    releaseCheck_.start();
  }
  lastUse_ = std::chrono::steady_clock::now();
  return page_;
}

void RuffleFlashPlayers::releaseIfIdle() {
  const auto now = std::chrono::steady_clock::now();
  if (movieExpected_ || page_->busy()) {
    lastUse_ = now;
    return;
  }
  if (now - lastUse_ < idleRelease_) return;
  releaseCheck_.stop();
  page_.reset();
}

// The movie's origin must be known to the engine before it starts (the graphics context it shares
// with the application is made by the plugin's loader). The engine's sandbox refuses to run as
// root, so only then it is off.
//
// The view draws through the software scene graph: drawn through OpenGL, every frame of the movie
// made the whole full-screen window be composed again (a third of a core for a still movie with
// a software OpenGL), while the software one repaints only the movie's own area. It is chosen
// through Qt Quick's environment setting: asked for with QQuickWindow::setGraphicsApi, the video
// output of a video item stopped after its first frame.
void prepareFlashEngine() {
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
  RegisterMovieScheme();
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

std::unique_ptr<FlashPlayerFactory> makeQtFlashPlayers(QtMoviePanel& panel,
                                                       std::chrono::milliseconds idleRelease) {
  const auto runtime = FindRuffleFiles();
  if (!runtime) return std::make_unique<UnavailableFlashPlayers>();
  return std::make_unique<RuffleFlashPlayers>(panel, *runtime, idleRelease);
}

}  // namespace glimmer
