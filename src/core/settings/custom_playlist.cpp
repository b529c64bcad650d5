#include "core/settings/custom_playlist.h"

#include <algorithm>

#include "core/settings/saver_settings.h"

namespace glimmer {

namespace {

std::string itemValueName(std::size_t index) {
  return "item" + std::to_string(index);
}

}  // namespace

std::string customPlaylistKeyPath(std::string_view saverName) {
  return settingsKeyPath(saverName) + "\\PlayList";
}

std::vector<std::string> LoadCustomPlaylist(SettingsStore& store, std::string_view saverName) {
  std::vector<std::string> playlist;
  const auto key = store.openKey(customPlaylistKeyPath(saverName), true);
  if (!key) return playlist;
  for (;;) {
    const std::string name = itemValueName(playlist.size());
    const auto value = key->readValue(name);
    if (!value) return playlist;
    // A number where a path belongs is a spoiled list, not its end: the caller reports it.
    const auto* path = std::get_if<std::string>(&*value);
    if (path == nullptr)
      throw SettingsStoreError(customPlaylistKeyPath(saverName) + ": " + name + " is not a string");
    playlist.push_back(*path);
  }
}

std::vector<std::string> LoadCustomPlaylistRows(SettingsStore& store, std::string_view saverName) {
  auto rows = LoadCustomPlaylist(store, saverName);
  std::erase_if(rows, [](const std::string& row) { return row.empty(); });
  return rows;
}

void SaveCustomPlaylist(SettingsStore& store, std::string_view saverName,
                        const std::vector<std::string>& rows) {
  const auto key = store.openKey(customPlaylistKeyPath(saverName), true);
  if (!key) return;
  for (std::size_t i = 0; i < rows.size(); ++i) key->writeString(itemValueName(i), rows[i]);
  key->deleteValue(itemValueName(rows.size()));
  key->flush();
}

}  // namespace glimmer
