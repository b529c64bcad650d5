#pragma once

#include <filesystem>

#include "core/platform/settings_store.h"

namespace glimmer {

// The settings store on Linux: one human-readable file per key below a folder (normally
// $XDG_CONFIG_HOME/glimmer). A key path maps to one plain file name, escaped so that no key name
// can leave the folder and shortened so that none is too long (settings_file_name.h). Each line is
// `Name=dword:123` or `Name=sz:"text"`, texts with \xNN escapes for bytes outside printable ASCII.
// Writes go to a temporary file that is synced and renamed over the old one, so a failed write
// never loses the stored settings.
class FileSettingsStore : public SettingsStore {
 public:
  explicit FileSettingsStore(std::filesystem::path folder);
  std::unique_ptr<SettingsKey> openKey(std::string_view keyPath, bool create) override;

  // The store's usual folder: $XDG_CONFIG_HOME/glimmer, else ~/.config/glimmer.
  static std::filesystem::path defaultFolder();
  // The file that holds a key.
  std::filesystem::path fileForKey(std::string_view keyPath) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace glimmer
