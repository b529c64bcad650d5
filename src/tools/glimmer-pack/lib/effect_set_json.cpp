#include "tools/glimmer-pack/lib/effect_set_json.h"

#include "tools/glimmer-pack/lib/json_fields.h"

namespace glimmer::pack {

nlohmann::ordered_json effectSetToJson(const std::string& effectSet) {
  nlohmann::ordered_json numbers = nlohmann::ordered_json::array();
  for (const char code : effectSet) numbers.push_back(static_cast<unsigned char>(code));
  return numbers;
}

std::string effectSetFromJson(const nlohmann::json& value, const std::string& where) {
  if (value.is_string()) return textFromJson(value, where);
  if (!value.is_array()) throwManifestError(where + " must be a list of effect numbers");
  std::string effectSet;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::string numberWhere = where + "[" + std::to_string(i) + "]";
    effectSet.push_back(static_cast<char>(integerFromJson(value[i], 0, 255, numberWhere)));
  }
  return effectSet;
}

}  // namespace glimmer::pack
