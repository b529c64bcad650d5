#include "core/app/window/custom_playlist.h"

#include "core/settings/saver_settings.h"

namespace glimmer {

std::string customPlaylistKeyPath(std::string_view saverName) {
  return settingsKeyPath(saverName) + "\\PlayList";
}

std::vector<std::string> LoadCustomPlaylist(SettingsStore& store, std::string_view saverName) {
  std::vector<std::string> playlist;
  const auto key = store.openKey(customPlaylistKeyPath(saverName), true);
  if (!key) return playlist;
  for (;;) {
    const auto value = key->readValue("item" + std::to_string(playlist.size()));
    const auto* path = value ? std::get_if<std::string>(&*value) : nullptr;
    if (path == nullptr) return playlist;
    playlist.push_back(*path);
  }
}

}  // namespace glimmer
