#include "qt/ruffle/ruffle_flash_players.h"

#include <unistd.h>

#include <QCoreApplication>

#include "qt/qt_flash_players.h"
#include "qt/ruffle/ruffle_files.h"
#include "qt/ruffle/ruffle_flash_player.h"

namespace glimmer {

void RuffleFlashPlayers::warmUp(MoviePanel&) {
  page();
}

std::unique_ptr<FlashPlayer> RuffleFlashPlayers::createPlayer(MoviePanel&) {
  return std::make_unique<RuffleFlashPlayer>(page());
}

RufflePage& RuffleFlashPlayers::page() {
  if (!page_) page_ = std::make_unique<RufflePage>(panel_, runtimeFolder_, workFolder_);
  return *page_;
}

// The web engine's processes share the application's graphics context, which must be asked for
// before the application exists. Its sandbox refuses to run as root, so only then it is off.
void prepareFlashEngine() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

std::unique_ptr<FlashPlayerFactory> makeQtFlashPlayers(QtMoviePanel& panel,
                                                       const std::filesystem::path& workFolder) {
  const auto runtime = FindRuffleFiles();
  if (!runtime) return std::make_unique<UnavailableFlashPlayers>();
  return std::make_unique<RuffleFlashPlayers>(panel, *runtime, workFolder);
}

}  // namespace glimmer
