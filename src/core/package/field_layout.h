#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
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

// Dispatches on the member's type, so that no record type ever instantiates a branch for a kind
// of field it does not have.
template <class Record>
void decodeField(const FieldSpec<Record>& field, std::span<const std::uint8_t> bytes,
                 Record& record) {
  std::visit(
      [&](auto member) {
        using Value = std::remove_reference_t<decltype(record.*member)>;
        if constexpr (std::is_same_v<Value, std::int32_t>) {
          record.*member = readInt32LE(bytes, field.offset);
        } else if constexpr (std::is_same_v<Value, bool>) {
          record.*member = readByte(bytes, field.offset) != 0;
        } else if constexpr (std::is_same_v<Value, std::uint8_t>) {
          record.*member = readByte(bytes, field.offset);
        } else {
          storeText(record.*member, field.encoding == FieldEncoding::Chars
                                        ? readChars(bytes, field.offset, field.width)
                                        : readLengthPrefixed(bytes, field.offset, field.width));
        }
      },
      field.member);
}

template <class Record>
void writeText(std::span<std::uint8_t> bytes, const FieldSpec<Record>& field,
               std::string_view text) {
  if (field.encoding == FieldEncoding::Chars) {
    writeChars(bytes, field.offset, field.width, text);
  } else {
    writeLengthPrefixed(bytes, field.offset, field.width, text);
  }
}

template <class Record>
void encodeField(const FieldSpec<Record>& field, const Record& record,
                 std::span<std::uint8_t> bytes) {
  std::visit(
      [&](auto member) {
        using Value = std::remove_cvref_t<decltype(record.*member)>;
        if constexpr (std::is_same_v<Value, std::int32_t>) {
          writeInt32LE(bytes, field.offset, record.*member);
        } else if constexpr (std::is_same_v<Value, bool>) {
          writeByte(bytes, field.offset, record.*member ? 1 : 0);
        } else if constexpr (std::is_same_v<Value, std::uint8_t>) {
          writeByte(bytes, field.offset, record.*member);
        } else {
          writeText(bytes, field, textOf(record.*member));
        }
      },
      field.member);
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
