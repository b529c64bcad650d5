#pragma once

#include "core/platform/settings_store.h"

namespace glimmer {

// The settings store on Windows: keys below HKEY_CURRENT_USER, integers as REG_DWORD and strings
// as REG_SZ. A key path is a package text (it ends in the saver's name from the package) and is
// read in the system's ANSI code page, as the package's other texts are; value names and string
// values are UTF-8. A value of another registry type cannot be read: readValue throws
// SettingsStoreError for it (REG_EXPAND_SZ reads as the string it holds, unexpanded). A string
// keeps every character it was written with, NULs too: only the terminator after it is dropped.
//
// Each write goes to the registry at once; the system keeps the registry durable by itself, so
// flush asks nothing more of it (RegFlushKey blocks every writer of the user's hive until the
// disk has it, which the system's own lazy write makes needless for a dialog's settings).
class RegistrySettingsStore final : public SettingsStore {
 public:
  RegistrySettingsStore() = default;
  // Without `create` the key is opened for reading only, and writes to it fail.
  std::unique_ptr<SettingsKey> openKey(std::string_view keyPath, bool create) override;
};

}  // namespace glimmer
