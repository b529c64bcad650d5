/*
 * Walks a byte span with a moving offset and assembles little-endian numbers from it. The reads
 * and skip pass through require before they touch data or move the offset, so a failed call leaves
 * the position unchanged. The span does not own its bytes, so the buffer must outlive the reader
 * and the parts returned by take.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/pictures/picture_result.h"

namespace glimmer {

// Little-endian reads from an untrusted buffer; every read past the end throws PictureError.
class ByteReader {
 public:
  // The starting offset is not checked here; beyond the end, remaining() is 0 and the first number
  // read throws.
  explicit ByteReader(std::span<const std::uint8_t> bytes, std::size_t offset = 0)
      : bytes_(bytes), offset_(offset) {}

  std::size_t offset() const { return offset_; }
  // The comparison comes first because the unsigned subtraction would wrap to a huge count.
  std::size_t remaining() const { return offset_ < bytes_.size() ? bytes_.size() - offset_ : 0; }
  bool has(std::size_t count) const { return count <= remaining(); }

  void seek(std::size_t offset) {
    // An offset equal to the size is allowed: it is the end position, with nothing left to read.
    if (offset > bytes_.size()) throw PictureError("offset beyond the end of the data");
    offset_ = offset;
  }
  void skip(std::size_t count) {
    require(count);
    offset_ += count;
  }

  std::uint8_t u8() {
    require(1);
    return bytes_[offset_++];
  }
  std::uint16_t u16() {
    require(2);
    auto value = static_cast<std::uint16_t>(bytes_[offset_] | bytes_[offset_ + 1] << 8);
    offset_ += 2;
    return value;
  }
  std::uint32_t u32() {
    require(4);
    std::uint32_t value = 0;
    // Starts at the highest byte and shifts down to the lowest, so the bytes 28 00 00 00 give 40.
    for (int i = 3; i >= 0; --i) value = value << 8 | bytes_[offset_ + static_cast<std::size_t>(i)];
    offset_ += 4;
    return value;
  }
  // Reads the same four bytes as two's complement: FF FF FF FF gives -1.
  std::int32_t i32() { return static_cast<std::int32_t>(u32()); }

  // The next `count` bytes, which must all be present.
  std::span<const std::uint8_t> take(std::size_t count) {
    require(count);
    auto part = bytes_.subspan(offset_, count);
    offset_ += count;
    return part;
  }

 private:
  void require(std::size_t count) const {
    if (!has(count)) throw PictureError("picture data ends early");
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_;
};

}  // namespace glimmer
