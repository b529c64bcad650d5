/*
 * Defines the records a package keeps for its embedded files and the functions that turn them into
 * bytes and back. The records share a head that locates the file's data, and each adds what its
 * own kind needs. In the package they lie back to back at the fixed sizes below, so the reader
 * steps by these sizes and the writer multiplies its counts by them.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/package/field_layout.h"

namespace glimmer {

inline constexpr std::size_t ItemRecordSize = 840;
// As large as an item record, although a melody has far fewer fields.
inline constexpr std::size_t MelodyRecordSize = 840;
inline constexpr std::size_t MaskRecordSize = 16;
inline constexpr std::size_t EnterSoundRecordSize = 20;

// Every record begins with where its embedded file lies and how it is stored.
struct EmbeddedData {
  // Counted from the package start for items, masks and enter sounds, but from the start of the
  // melody block for melodies.
  std::int32_t DataOffset = 0;
  // The size before packing: a 1000-byte file packed to 400 bytes has 1000 here and 400 in
  // PackedSize.
  std::int32_t DataSize = 0;
  std::int32_t PackedSize = 0;  // above 0: a zlib stream of this many bytes

  // Tells which size to read from the file: PackedSize when true, DataSize when false.
  bool isPacked() const { return PackedSize > 0; }
  bool operator==(const EmbeddedData&) const = default;
};

struct TItemRecord : EmbeddedData {
  std::string Extension;
  std::int32_t CaptionPosition = 0;
  std::int32_t CaptionColor = 0;
  std::int32_t CaptionX = 0;
  std::int32_t CaptionY = 0;
  std::int32_t CaptionBackColor = 0;
  std::string CaptionFontName;
  std::int32_t CaptionFontStyle = 0;
  std::int32_t CaptionFontSize = 0;
  std::string CaptionText;
  std::int32_t CaptionTransparent = 0;
  std::int32_t CaptionAntialias = 0;
  std::int32_t CaptionShadow = 0;
  std::int32_t ItemSeconds = 0;
  // Some fields start at -1, so a default record differs from one decoded from zero bytes.
  std::int32_t ItemStretch = -1;
  std::int32_t MaskIndex = -1;
  std::int32_t EnterSoundIndex = -1;
  std::int32_t ImageFilter = 0;
  std::string ItemEffect;
  std::int32_t ItemEffectSpeed = -1;

  // The comparison includes the inherited head, so equal captions with different data offsets make
  // unequal records.
  bool operator==(const TItemRecord&) const = default;
};

struct TMelodyRecord : EmbeddedData {
  std::string Extension;
  bool operator==(const TMelodyRecord&) const = default;
};

struct TMaskRecord : EmbeddedData {
  std::uint8_t Format = 0;  // 0 BMP, 1 PNG, anything else GIF
  bool operator==(const TMaskRecord&) const = default;
};

struct TEnterSoundRecord : EmbeddedData {
  std::string Extension;
  bool operator==(const TEnterSoundRecord&) const = default;
};

std::span<const FieldSpec<TItemRecord>> itemRecordLayout();
std::span<const FieldSpec<TMelodyRecord>> melodyRecordLayout();
std::span<const FieldSpec<TMaskRecord>> maskRecordLayout();
std::span<const FieldSpec<TEnterSoundRecord>> enterSoundRecordLayout();

TItemRecord decodeItemRecord(std::span<const std::uint8_t> bytes);
TMelodyRecord decodeMelodyRecord(std::span<const std::uint8_t> bytes);
TMaskRecord decodeMaskRecord(std::span<const std::uint8_t> bytes);
TEnterSoundRecord decodeEnterSoundRecord(std::span<const std::uint8_t> bytes);

void encodeItemRecord(const TItemRecord& record, std::span<std::uint8_t> bytes);
void encodeMelodyRecord(const TMelodyRecord& record, std::span<std::uint8_t> bytes);
void encodeMaskRecord(const TMaskRecord& record, std::span<std::uint8_t> bytes);
void encodeEnterSoundRecord(const TEnterSoundRecord& record, std::span<std::uint8_t> bytes);

}  // namespace glimmer
