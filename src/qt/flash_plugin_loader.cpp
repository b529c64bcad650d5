#include "qt/flash_plugin_loader.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QOpenGLContext>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/system/own_executable_path.h"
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

std::optional<std::filesystem::path> installedPluginFile() {
  for (const auto& file : candidateFiles()) {
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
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

FlashPlugin loadPlugin() {
  const auto file = installedPluginFile();
  if (!file)
    return FlashPlugin{.failure = "the Flash player (package glimmer-flash) is not installed: no " +
                                  installedPlugin().string()};
  shareGraphicsContextWithEngine();
  return loadFrom(*file);
}

// Loaded and prepared once for the run: a plugin that failed to load is not tried again.
const FlashPlugin& loadedPlugin() {
  static const FlashPlugin plugin = [] {
    FlashPlugin loaded = loadPlugin();
    if (loaded.failure.empty()) loaded.prepare();
    return loaded;
  }();
  return plugin;
}

std::unique_ptr<FlashPlayerFactory> loadPlayers(QtMoviePanel& panel,
                                                std::chrono::milliseconds idleRelease) {
  const FlashPlugin& plugin = loadedPlugin();
  if (!plugin.failure.empty()) return std::make_unique<MissingFlashPlugin>(plugin.failure);
  return std::unique_ptr<FlashPlayerFactory>(plugin.make(panel, idleRelease));
}

}  // namespace

QtFlashPlayers::QtFlashPlayers(QtMoviePanel& panel, std::chrono::milliseconds idleRelease)
    : panel_(panel), idleRelease_(idleRelease) {}

QtFlashPlayers::~QtFlashPlayers() = default;

void QtFlashPlayers::warmUp(MoviePanel& panel) {
  if (held_) {
    waitingWarmUp_ = &panel;
    return;
  }
  players().warmUp(panel);
}

// A movie never waits; a warm-up that still waits for it is moot.
std::unique_ptr<FlashPlayer> QtFlashPlayers::createPlayer(MoviePanel& panel) {
  waitingWarmUp_ = nullptr;
  return players().createPlayer(panel);
}

void QtFlashPlayers::holdWarmUps() {
  held_ = true;
}

void QtFlashPlayers::releaseWarmUps() {
  held_ = false;
  if (MoviePanel* panel = std::exchange(waitingWarmUp_, nullptr)) warmUp(*panel);
}

FlashPlayerFactory& QtFlashPlayers::players() {
  if (!players_) players_ = loadPlayers(panel_, idleRelease_);
  return *players_;
}

std::unique_ptr<FlashPlayerFactory> loadQtFlashPlayers(QtMoviePanel& panel,
                                                       std::chrono::milliseconds idleRelease) {
  return std::make_unique<QtFlashPlayers>(panel, idleRelease);
}

}  // namespace glimmer
