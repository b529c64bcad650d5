#include "tools/glimmer-pack/lib/json_fields.h"

#include "tools/glimmer-pack/lib/manifest.h"

namespace glimmer::pack {

void throwManifestError(const std::string& message) {
  throw ManifestError(message);
}

std::string textFromJson(const nlohmann::json& value, const std::string& where) {
  if (!value.is_string()) throwManifestError(where + " must be a string");
  auto bytes = encodeWindows1252(value.get<std::string>());
  if (!bytes) throwManifestError(where + " holds a character that Windows-1252 cannot store");
  return *bytes;
}

std::int64_t integerFromJson(const nlohmann::json& value, std::int64_t lowest, std::int64_t highest,
                             const std::string& where) {
  if (!value.is_number_integer()) throwManifestError(where + " must be an integer");
  if (value.is_number_unsigned() &&
      value.get<std::uint64_t>() > static_cast<std::uint64_t>(highest)) {
    throwManifestError(where + " is out of range");
  }
  const auto number = value.get<std::int64_t>();
  if (number < lowest || number > highest) throwManifestError(where + " is out of range");
  return number;
}

}  // namespace glimmer::pack
