#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace glimmer {

// A stored value keeps its type, so that a value of the wrong type can be told from a missing one.
using SettingsValue = std::variant<std::int32_t, std::string>;

// One key of the per-user settings store (the registry's role): named, typed values.
class SettingsKey {
 public:
  virtual ~SettingsKey() = default;
  // Nothing when the value is missing. Throws SettingsStoreError when the value cannot be read,
  // or is stored in a form that is neither an integer nor a string.
  virtual std::optional<SettingsValue> readValue(std::string_view name) const = 0;
  virtual void writeInteger(std::string_view name, std::int32_t value) = 0;
  virtual void writeString(std::string_view name, std::string_view value) = 0;
  // Removes the value; a missing value is no error.
  virtual void deleteValue(std::string_view name) = 0;
  // Makes the written values durable; the old contents stay intact if this fails.
  virtual void flush() = 0;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Key paths use backslashes, as in "\Software\Glimmerbox\My Saver". Without `create`, a missing
  // key gives nothing. Throws SettingsStoreError when the stored key cannot be read.
  virtual std::unique_ptr<SettingsKey> openKey(std::string_view keyPath, bool create) = 0;
};

class SettingsStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace glimmer
