#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/platform/settings_store.h"

namespace glimmer {

// The key below the saver's settings key that holds the user's own playlist.
std::string customPlaylistKeyPath(std::string_view saverName);

// The user's own playlist: the string values item0, item1, ... up to the first index that has
// none. The key is made when it is missing. Throws SettingsStoreError like every settings read.
std::vector<std::string> LoadCustomPlaylist(SettingsStore& store, std::string_view saverName);

// The same entries as the playlist editor lists them: empty entries are left out.
std::vector<std::string> LoadCustomPlaylistRows(SettingsStore& store, std::string_view saverName);

// Writes the rows as item0 ... item(n-1) and deletes item(n), so that a shorter list ends where
// the reader stops; values further on stay but are never reached.
void SaveCustomPlaylist(SettingsStore& store, std::string_view saverName,
                        const std::vector<std::string>& rows);

}  // namespace glimmer
