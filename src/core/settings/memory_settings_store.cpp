#include "core/settings/memory_settings_store.h"

#include <utility>

namespace glimmer {
namespace {

class MemorySettingsKey : public SettingsKey {
 public:
  MemorySettingsKey(MemorySettingsStore::Values& stored) : stored_(stored), pending_(stored) {}

  std::optional<SettingsValue> readValue(std::string_view name) const override {
    const auto found = pending_.find(name);
    if (found == pending_.end()) return std::nullopt;
    return found->second;
  }
  void writeInteger(std::string_view name, std::int32_t value) override {
    pending_.insert_or_assign(std::string(name), value);
  }
  void writeString(std::string_view name, std::string_view value) override {
    pending_.insert_or_assign(std::string(name), std::string(value));
  }
  void deleteValue(std::string_view name) override {
    if (const auto found = pending_.find(name); found != pending_.end()) pending_.erase(found);
  }
  void flush() override { stored_ = pending_; }

 private:
  MemorySettingsStore::Values& stored_;
  MemorySettingsStore::Values pending_;
};

}  // namespace

std::unique_ptr<SettingsKey> MemorySettingsStore::openKey(std::string_view keyPath, bool create) {
  auto found = keys_.find(keyPath);
  if (found == keys_.end()) {
    if (!create) return nullptr;
    found = keys_.emplace(std::string(keyPath), Values{}).first;
  }
  return std::make_unique<MemorySettingsKey>(found->second);
}

const MemorySettingsStore::Values* MemorySettingsStore::key(std::string_view keyPath) const {
  const auto found = keys_.find(keyPath);
  return found == keys_.end() ? nullptr : &found->second;
}

void MemorySettingsStore::setValue(std::string_view keyPath, std::string_view name,
                                   SettingsValue value) {
  auto found = keys_.find(keyPath);
  if (found == keys_.end()) found = keys_.emplace(std::string(keyPath), Values{}).first;
  found->second.insert_or_assign(std::string(name), std::move(value));
}

}  // namespace glimmer
