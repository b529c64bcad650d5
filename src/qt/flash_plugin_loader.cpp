#include "qt/flash_plugin_loader.h"

#include <QLibrary>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/system/own_executable_path.h"
#include "qt/flash_plugin/flash_plugin_abi.h"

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

}  // namespace

void prepareFlashPlugin() {
  if (const auto& plugin = flashPlugin(); plugin.failure.empty()) plugin.prepare();
}

std::unique_ptr<FlashPlayerFactory> loadQtFlashPlayers(QtMoviePanel& panel,
                                                       std::chrono::milliseconds idleRelease) {
  const auto& plugin = flashPlugin();
  if (!plugin.failure.empty()) return std::make_unique<MissingFlashPlugin>(plugin.failure);
  return std::unique_ptr<FlashPlayerFactory>(plugin.make(panel, idleRelease));
}

}  // namespace glimmer
