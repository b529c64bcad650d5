#pragma once

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/package/byte_codec.h"

namespace glimmer {

// How one named field of a fixed-size record is stored. One table of these per record type drives
// decoding, encoding and the by-name access of the package tool, so the three cannot drift apart.
enum class FieldEncoding { Int32, Bool, Byte, Chars, LengthPrefixed };

template <class Record>
struct FieldSpec {
  using Member = std::variant<std::int32_t Record::*, bool Record::*, std::uint8_t Record::*,
                              std::string Record::*>;
  std::string_view name;
  std::size_t offset;
  FieldEncoding encoding;
  std::size_t width;  // Chars: N; LengthPrefixed: capacity N (the field takes N + 1 bytes)
  Member member;
};

template <class Record>
void decodeField(const FieldSpec<Record>& field, std::span<const std::uint8_t> bytes,
                 Record& record) {
  switch (field.encoding) {
    case FieldEncoding::Int32:
      record.*std::get<std::int32_t Record::*>(field.member) = readInt32LE(bytes, field.offset);
      break;
    case FieldEncoding::Bool:
      record.*std::get<bool Record::*>(field.member) = readByte(bytes, field.offset) != 0;
      break;
    case FieldEncoding::Byte:
      record.*std::get<std::uint8_t Record::*>(field.member) = readByte(bytes, field.offset);
      break;
    case FieldEncoding::Chars:
      record.*std::get<std::string Record::*>(field.member) =
          readChars(bytes, field.offset, field.width);
      break;
    case FieldEncoding::LengthPrefixed:
      record.*std::get<std::string Record::*>(field.member) =
          readLengthPrefixed(bytes, field.offset, field.width);
      break;
  }
}

template <class Record>
void encodeField(const FieldSpec<Record>& field, const Record& record,
                 std::span<std::uint8_t> bytes) {
  switch (field.encoding) {
    case FieldEncoding::Int32:
      writeInt32LE(bytes, field.offset, record.*std::get<std::int32_t Record::*>(field.member));
      break;
    case FieldEncoding::Bool:
      writeByte(bytes, field.offset, record.*std::get<bool Record::*>(field.member) ? 1 : 0);
      break;
    case FieldEncoding::Byte:
      writeByte(bytes, field.offset, record.*std::get<std::uint8_t Record::*>(field.member));
      break;
    case FieldEncoding::Chars:
      writeChars(bytes, field.offset, field.width,
                 record.*std::get<std::string Record::*>(field.member));
      break;
    case FieldEncoding::LengthPrefixed:
      writeLengthPrefixed(bytes, field.offset, field.width,
                          record.*std::get<std::string Record::*>(field.member));
      break;
  }
}

template <class Record, std::size_t Count>
Record decodeRecord(const FieldSpec<Record> (&layout)[Count], std::span<const std::uint8_t> bytes) {
  Record record{};
  for (const auto& field : layout) decodeField(field, bytes, record);
  return record;
}

// Reserved bytes are written as zeros.
template <class Record, std::size_t Count>
void encodeRecord(const FieldSpec<Record> (&layout)[Count], const Record& record,
                  std::span<std::uint8_t> bytes) {
  std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
  for (const auto& field : layout) encodeField(field, record, bytes);
}

}  // namespace glimmer
