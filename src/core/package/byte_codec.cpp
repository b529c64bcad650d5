#include "core/package/byte_codec.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace glimmer {
namespace {

void requireRange(std::size_t available, std::size_t offset, std::size_t width) {
  if (offset > available || width > available - offset) {
    throw std::out_of_range("field lies outside its record");
  }
}

}  // namespace

std::uint8_t readByte(std::span<const std::uint8_t> bytes, std::size_t offset) {
  requireRange(bytes.size(), offset, 1);
  return bytes[offset];
}

void writeByte(std::span<std::uint8_t> bytes, std::size_t offset, std::uint8_t value) {
  requireRange(bytes.size(), offset, 1);
  bytes[offset] = value;
}

std::int32_t readInt32LE(std::span<const std::uint8_t> bytes, std::size_t offset) {
  requireRange(bytes.size(), offset, 4);
  const std::uint32_t value = static_cast<std::uint32_t>(bytes[offset]) |
                              static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
                              static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
                              static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
  return static_cast<std::int32_t>(value);
}

std::uint16_t readUInt16LE(std::span<const std::uint8_t> bytes, std::size_t offset) {
  requireRange(bytes.size(), offset, 2);
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

void writeInt32LE(std::span<std::uint8_t> bytes, std::size_t offset, std::int32_t value) {
  requireRange(bytes.size(), offset, 4);
  const auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i)
    bytes[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

void writeUInt16LE(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
  requireRange(bytes.size(), offset, 2);
  bytes[offset] = static_cast<std::uint8_t>(value);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::string readChars(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width) {
  requireRange(bytes.size(), offset, width);
  const auto field = bytes.subspan(offset, width);
  const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
  return {field.begin(), end};
}

void writeChars(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t width,
                std::string_view text) {
  requireRange(bytes.size(), offset, width);
  if (text.size() > width) throw std::length_error("text longer than its field");
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), width, std::uint8_t{0});
  std::memcpy(bytes.data() + offset, text.data(), text.size());
}

std::string readLengthPrefixed(std::span<const std::uint8_t> bytes, std::size_t offset,
                               std::size_t capacity) {
  requireRange(bytes.size(), offset, capacity + 1);
  const std::size_t length = std::min<std::size_t>(bytes[offset], capacity);
  const auto text = bytes.subspan(offset + 1, length);
  return {text.begin(), text.end()};
}

void writeLengthPrefixed(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t capacity,
                         std::string_view text) {
  requireRange(bytes.size(), offset, capacity + 1);
  if (text.size() > capacity || text.size() > 255) {
    throw std::length_error("text longer than its field");
  }
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), capacity + 1, std::uint8_t{0});
  bytes[offset] = static_cast<std::uint8_t>(text.size());
  std::memcpy(bytes.data() + offset + 1, text.data(), text.size());
}

void storeText(std::string& slot, std::string text) {
  slot = std::move(text);
}

std::string_view textOf(const std::string& slot) {
  return slot;
}

}  // namespace glimmer
