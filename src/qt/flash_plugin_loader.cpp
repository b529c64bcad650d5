#include "qt/flash_plugin_loader.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QOpenGLContext>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/platform/own_executable_path.h"
#include "qt/flash_plugin/flash_plugin_abi.h"

// The application's graphics context that others share, as Qt Gui keeps it (the web engine reaches
// it the same way).
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace glimmer {
namespace {

std::filesystem::path installedPlugin() {
  return std::filesystem::path(GLIMMER_FLASH_PLUGIN_INSTALLED_DIR) / FlashPluginFileName;
}

std::vector<std::filesystem::path> candidateFiles() {
  std::vector<std::filesystem::path> files;
  if (const QByteArray named = qgetenv("GLIMMER_FLASH_PLUGIN"); !named.isEmpty())
    files.emplace_back(named.toStdString());
  try {
    files.push_back(ownExecutablePath().parent_path() / FlashPluginFileName);
  } catch (const std::exception&) {
    // The other places remain.
  }
  if (const QByteArray home = qgetenv("HOME"); !home.isEmpty())
    files.push_back(std::filesystem::path(home.toStdString()) / ".local/lib/glimmer" /
                    FlashPluginFileName);
  files.push_back(installedPlugin());
  return files;
}

// The loaded plugin's entry points, or why there are none.
struct FlashPlugin {
  PrepareFlashEngineEntry prepare = nullptr;
  MakeFlashPlayersEntry make = nullptr;
  std::string failure;
};

// The library stays loaded for the whole run (QLibrary's destructor does not unload it): the
// players it makes live until the front end goes.
FlashPlugin loadFrom(const std::filesystem::path& file) {
  QLibrary library(QString::fromStdString(file.string()));
  FlashPlugin plugin;
  if (!library.load()) {
    plugin.failure = library.errorString().toStdString();
    return plugin;
  }
  plugin.prepare =
      reinterpret_cast<PrepareFlashEngineEntry>(library.resolve(PrepareFlashEngineSymbol));
  plugin.make = reinterpret_cast<MakeFlashPlayersEntry>(library.resolve(MakeFlashPlayersSymbol));
  if (plugin.prepare == nullptr || plugin.make == nullptr)
    plugin.failure = file.string() + " is not a Flash player plugin of this version";
  return plugin;
}

FlashPlugin findPlugin() {
  for (const auto& file : candidateFiles()) {
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return loadFrom(file);
  }
  return FlashPlugin{.failure = "the Flash player (package glimmer-flash) is not installed: no " +
                                installedPlugin().string()};
}

const FlashPlugin& flashPlugin() {
  static const FlashPlugin plugin = findPlugin();
  return plugin;
}

// Every movie fails to start; the first says why, once for the run.
class MissingFlashPlugin final : public FlashPlayerFactory {
 public:
  explicit MissingFlashPlugin(std::string reason) : reason_(std::move(reason)) {}

  std::unique_ptr<FlashPlayer> createPlayer(MoviePanel&) override {
    if (!told_) {
      told_ = true;
      std::fprintf(stderr, "glimmer: Flash movies cannot play: %s\n", reason_.c_str());
    }
    throw FlashError(reason_);
  }

 private:
  std::string reason_;
  bool told_ = false;
};

QOpenGLContext* sharedContext = nullptr;

void releaseSharedContext() {
  if (qt_gl_global_share_context() == sharedContext) qt_gl_set_global_share_context(nullptr);
  delete sharedContext;
  sharedContext = nullptr;
}

// The web engine draws through a graphics context it shares with the application. Qt Gui makes
// one at the application's start when asked to, but that costs the start of the OpenGL driver
// before the first picture of every show; so it is made here, when the engine is first needed,
// and before its library loads, which looks for it.
void shareGraphicsContextWithEngine() {
  if (qt_gl_global_share_context() != nullptr || QCoreApplication::instance() == nullptr) return;
  sharedContext = new QOpenGLContext;
  // Where the platform has no OpenGL the context stays invalid, as it would at the start; the
  // engine then draws without it.
  sharedContext->create();
  qt_gl_set_global_share_context(sharedContext);
  qAddPostRoutine(releaseSharedContext);
}

std::unique_ptr<FlashPlayerFactory> loadPlayers(QtMoviePanel& panel,
                                                std::chrono::milliseconds idleRelease) {
  shareGraphicsContextWithEngine();
  const auto& plugin = flashPlugin();
  if (!plugin.failure.empty()) return std::make_unique<MissingFlashPlugin>(plugin.failure);
  plugin.prepare();
  return std::unique_ptr<FlashPlayerFactory>(plugin.make(panel, idleRelease));
}

// The plugin, its web engine and the graphics context load when a movie is first due (the item
// before it warms the player up), never for a show without movies, and never before the show's
// first picture unless that picture is a movie's.
class PlayersLoadedOnFirstUse final : public FlashPlayerFactory {
 public:
  PlayersLoadedOnFirstUse(QtMoviePanel& panel, std::chrono::milliseconds idleRelease)
      : panel_(panel), idleRelease_(idleRelease) {}

  void warmUp(MoviePanel& panel) override { players().warmUp(panel); }
  std::unique_ptr<FlashPlayer> createPlayer(MoviePanel& panel) override {
    return players().createPlayer(panel);
  }

 private:
  FlashPlayerFactory& players() {
    if (!players_) players_ = loadPlayers(panel_, idleRelease_);
    return *players_;
  }

  QtMoviePanel& panel_;
  std::chrono::milliseconds idleRelease_;
  std::unique_ptr<FlashPlayerFactory> players_;
};

}  // namespace

std::unique_ptr<FlashPlayerFactory> loadQtFlashPlayers(QtMoviePanel& panel,
                                                       std::chrono::milliseconds idleRelease) {
  return std::make_unique<PlayersLoadedOnFirstUse>(panel, idleRelease);
}

}  // namespace glimmer
