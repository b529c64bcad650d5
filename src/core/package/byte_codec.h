#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace glimmer {

// Little-endian fixed-width fields of the package. Callers pass spans that hold the whole field;
// the functions check that and throw std::out_of_range otherwise.

std::uint8_t readByte(std::span<const std::uint8_t> bytes, std::size_t offset);
void writeByte(std::span<std::uint8_t> bytes, std::size_t offset, std::uint8_t value);
std::int32_t readInt32LE(std::span<const std::uint8_t> bytes, std::size_t offset);
std::uint16_t readUInt16LE(std::span<const std::uint8_t> bytes, std::size_t offset);
void writeInt32LE(std::span<std::uint8_t> bytes, std::size_t offset, std::int32_t value);
void writeUInt16LE(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value);

// chars[N]: the text ends at the first zero byte or after N bytes.
std::string readChars(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width);
// Writes the text and pads with zeros; a text of exactly N bytes has no closing zero.
void writeChars(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t width,
                std::string_view text);

// lstr[N]: one length byte, then N bytes of which the first `length` are the text. A length byte
// above N cannot come from a sound builder; it is read as N so that the text stays in its field.
std::string readLengthPrefixed(std::span<const std::uint8_t> bytes, std::size_t offset,
                               std::size_t capacity);
void writeLengthPrefixed(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t capacity,
                         std::string_view text);

// Out of line on purpose: GCC 12 sees the text branch of the generic record codec as reaching
// past records that have no text field at all, and warns, unless the string work stays opaque.
void storeText(std::string& slot, std::string text);
std::string_view textOf(const std::string& slot);

}  // namespace glimmer
