#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "core/package/field_layout.h"
#include "core/text/codepage1252.h"

namespace glimmer::pack {

// Texts of the package are Windows-1252 bytes; JSON holds them as Unicode text.
std::string textFromJson(const nlohmann::json& value, const std::string& where);

void throwManifestError(const std::string& message);

template <class Record>
nlohmann::ordered_json fieldsToJson(std::span<const FieldSpec<Record>> layout,
                                    const Record& record) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& field : layout) {
    const std::string name(field.name);
    switch (field.encoding) {
      case FieldEncoding::Int32:
        out[name] = record.*std::get<std::int32_t Record::*>(field.member);
        break;
      case FieldEncoding::Bool:
        out[name] = record.*std::get<bool Record::*>(field.member);
        break;
      case FieldEncoding::Byte:
        out[name] = record.*std::get<std::uint8_t Record::*>(field.member);
        break;
      case FieldEncoding::Chars:
      case FieldEncoding::LengthPrefixed:
        out[name] = decodeWindows1252(record.*std::get<std::string Record::*>(field.member));
        break;
    }
  }
  return out;
}

std::int64_t integerFromJson(const nlohmann::json& value, std::int64_t lowest, std::int64_t highest,
                             const std::string& where);

template <class Record>
void fieldFromJson(const FieldSpec<Record>& field, const nlohmann::json& value, Record& record,
                   const std::string& where) {
  switch (field.encoding) {
    case FieldEncoding::Int32:
      record.*std::get<std::int32_t Record::*>(field.member) =
          static_cast<std::int32_t>(integerFromJson(value, INT32_MIN, INT32_MAX, where));
      break;
    case FieldEncoding::Bool:
      if (!value.is_boolean()) throwManifestError(where + " must be true or false");
      record.*std::get<bool Record::*>(field.member) = value.get<bool>();
      break;
    case FieldEncoding::Byte:
      record.*std::get<std::uint8_t Record::*>(field.member) =
          static_cast<std::uint8_t>(integerFromJson(value, 0, 255, where));
      break;
    case FieldEncoding::Chars:
    case FieldEncoding::LengthPrefixed: {
      std::string text = textFromJson(value, where);
      if (text.size() > field.width) {
        throwManifestError(where + " is longer than " + std::to_string(field.width) + " bytes");
      }
      record.*std::get<std::string Record::*>(field.member) = std::move(text);
      break;
    }
  }
}

// Sets every field named in `object` that the layout knows; other names are left for the caller.
template <class Record>
bool setKnownField(std::span<const FieldSpec<Record>> layout, const std::string& name,
                   const nlohmann::json& value, Record& record, const std::string& where) {
  for (const auto& field : layout) {
    if (field.name == name) {
      fieldFromJson(field, value, record, where);
      return true;
    }
  }
  return false;
}

}  // namespace glimmer::pack
