#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace glimmer::pack {

// An effect set (one byte per effect number) as the manifest writes it: a list of the numbers,
// [1, 5, 17, 33]. Every byte is kept, so a number outside the effects survives a round trip.
nlohmann::ordered_json effectSetToJson(const std::string& effectSet);

// Reads the list form, or the byte string of older manifests. The numbers are bytes, 0 to 255;
// whether they name effects is for the builder's checks to say.
std::string effectSetFromJson(const nlohmann::json& value, const std::string& where);

}  // namespace glimmer::pack
