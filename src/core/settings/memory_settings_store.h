#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/platform/settings_store.h"

namespace glimmer {

// A settings store held in memory: headless runs start from the package defaults whatever the
// user has stored, so that the same saver always plays the same way; tests inspect what was
// written.
class MemorySettingsStore : public SettingsStore {
 public:
  using Values = std::map<std::string, SettingsValue, std::less<>>;

  std::unique_ptr<SettingsKey> openKey(std::string_view keyPath, bool create) override;

  // The values of a key as last flushed; null when the key does not exist.
  const Values* key(std::string_view keyPath) const;
  void setValue(std::string_view keyPath, std::string_view name, SettingsValue value);

 private:
  std::map<std::string, Values, std::less<>> keys_;
};

}  // namespace glimmer
