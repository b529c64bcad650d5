#include "qt/ruffle/ruffle_flash_players.h"

#include <unistd.h>

#include <QCoreApplication>

#include "qt/qt_flash_players.h"
#include "qt/ruffle/ruffle_files.h"
#include "qt/ruffle/ruffle_flash_player.h"
#include "qt/ruffle/ruffle_movie_scheme.h"

namespace glimmer {

void RuffleFlashPlayers::warmUp(MoviePanel&) {
  page();
}

std::unique_ptr<FlashPlayer> RuffleFlashPlayers::createPlayer(MoviePanel&) {
  return std::make_unique<RuffleFlashPlayer>(page());
}

RufflePage& RuffleFlashPlayers::page() {
  if (!page_) page_ = std::make_unique<RufflePage>(panel_, runtimeFolder_);
  return *page_;
}

// The web engine's processes share the application's graphics context, and the movie's origin
// must be known to the engine: both before the application exists. The engine's sandbox refuses
// to run as root, so only then it is off.
void prepareFlashEngine() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  RegisterMovieScheme();
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

std::unique_ptr<FlashPlayerFactory> makeQtFlashPlayers(QtMoviePanel& panel) {
  const auto runtime = FindRuffleFiles();
  if (!runtime) return std::make_unique<UnavailableFlashPlayers>();
  return std::make_unique<RuffleFlashPlayers>(panel, *runtime);
}

}  // namespace glimmer
