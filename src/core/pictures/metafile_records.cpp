#include "core/pictures/metafile_records.h"

#include <algorithm>
#include <cmath>

#include "core/pictures/picture_result.h"

namespace glimmer {
namespace {

std::uint16_t read16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(read16(bytes, at)) |
         static_cast<std::uint32_t>(read16(bytes, at + 2)) << 16;
}

std::int32_t readSigned32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::int32_t>(read32(bytes, at));
}

void write32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableBytes = 22;
constexpr std::size_t kWmfHeaderBytes = 18;
constexpr std::size_t kWmfMaxRecordOffset = 12;
constexpr std::uint32_t kWmfRecordMinWords = 3;
constexpr std::uint16_t kWmfEof = 0;

MetafileFrame placeableFrame(std::span<const std::uint8_t> bytes) {
  const auto left = static_cast<std::int16_t>(read16(bytes, 6));
  const auto top = static_cast<std::int16_t>(read16(bytes, 8));
  const auto right = static_cast<std::int16_t>(read16(bytes, 10));
  const auto bottom = static_cast<std::int16_t>(read16(bytes, 12));
  const std::uint16_t unitsPerInch = read16(bytes, 14);
  if (unitsPerInch == 0) throw PictureError("Windows metafile without units per inch");
  const double scale = 96.0 / unitsPerInch;
  return {std::abs(right - left) * scale, std::abs(bottom - top) * scale};
}

// Largest record in 16-bit words; throws unless the records run to the end record in bounds.
std::uint32_t walkWmfRecords(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint32_t largest = 0;
  for (std::size_t count = 0; count < kMaxMetafileRecords; ++count) {
    if (bytes.size() - at < 6) throw PictureError("Windows metafile record list is cut short");
    const std::uint32_t words = read32(bytes, at);
    const std::uint16_t function = read16(bytes, at + 4);
    if (words < kWmfRecordMinWords || words > (bytes.size() - at) / 2)
      throw PictureError("Windows metafile record does not fit the file");
    largest = std::max(largest, words);
    if (function == kWmfEof) return largest;
    at += std::size_t{words} * 2;
  }
  throw PictureError("Windows metafile has too many records");
}

}  // namespace

CheckedWmf checkWmfRecords(std::span<const std::uint8_t> bytes) {
  CheckedWmf checked;
  if (bytes.size() >= kPlaceableBytes && read32(bytes, 0) == kPlaceableKey) {
    checked.frame = placeableFrame(bytes);
    checked.headerOffset = kPlaceableBytes;
  }
  const std::size_t header = checked.headerOffset;
  if (bytes.size() - header < kWmfHeaderBytes)
    throw PictureError("Windows metafile header is cut short");
  const std::uint16_t type = read16(bytes, header);
  const std::uint16_t headerWords = read16(bytes, header + 2);
  if ((type != 1 && type != 2) || headerWords != kWmfHeaderBytes / 2)
    throw PictureError("not a Windows metafile");
  const std::uint32_t largest = walkWmfRecords(bytes, header + kWmfHeaderBytes);
  checked.bytes.assign(bytes.begin(), bytes.end());
  write32(checked.bytes, header + kWmfMaxRecordOffset, largest);
  return checked;
}

namespace {

constexpr std::uint32_t kEmrHeader = 1;
constexpr std::uint32_t kEmrEof = 14;
constexpr std::uint32_t kEmfSignature = 0x464D4520;
constexpr std::size_t kEmfHeaderMinBytes = 88;

// Extent of an inclusive rectangle of four signed 32-bit values starting at `at`.
MetafileFrame inclusiveExtent(std::span<const std::uint8_t> bytes, std::size_t at) {
  const auto side = [&](std::size_t from, std::size_t to) {
    return std::abs(static_cast<double>(readSigned32(bytes, to)) - readSigned32(bytes, from)) + 1;
  };
  return {side(at, at + 8), side(at + 4, at + 12)};
}

// The frame (hundredths of a millimetre) gives the size; writers that leave it empty still state
// the bounds in device pixels, taken as 96 dpi.
MetafileFrame emfFrame(std::span<const std::uint8_t> bytes) {
  constexpr double kPixelsPerHundredthMillimetre = 96.0 / 2540.0;
  const MetafileFrame frame = inclusiveExtent(bytes, 24);
  const MetafileFrame scaled{frame.width * kPixelsPerHundredthMillimetre,
                             frame.height * kPixelsPerHundredthMillimetre};
  if (scaled.width >= 1 && scaled.height >= 1) return scaled;
  return inclusiveExtent(bytes, 8);
}

}  // namespace

MetafileFrame checkEmfRecords(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kEmfHeaderMinBytes || read32(bytes, 0) != kEmrHeader ||
      read32(bytes, 40) != kEmfSignature)
    throw PictureError("not an enhanced metafile");
  const std::uint32_t headerSize = read32(bytes, 4);
  const std::uint32_t statedBytes = read32(bytes, 48);
  if (headerSize < kEmfHeaderMinBytes || statedBytes > bytes.size())
    throw PictureError("enhanced metafile header does not fit the file");
  std::size_t at = 0;
  for (std::size_t count = 0; count < kMaxMetafileRecords; ++count) {
    if (bytes.size() - at < 8) throw PictureError("enhanced metafile record list is cut short");
    const std::uint32_t type = read32(bytes, at);
    const std::uint32_t size = read32(bytes, at + 4);
    if (size < 8 || size % 4 != 0 || size > bytes.size() - at)
      throw PictureError("enhanced metafile record does not fit the file");
    if (type == kEmrEof) return emfFrame(bytes);
    at += size;
  }
  throw PictureError("enhanced metafile has too many records");
}

}  // namespace glimmer
