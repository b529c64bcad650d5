/*
 * Converts the four record types between structs and their fixed-size form in the file. Each type
 * has one layout table that ties a byte position, an encoding and a width to a struct member, and
 * decoding and encoding both go through that same table, so the two directions cannot drift apart.
 * The public functions first cut the given bytes to the exact record size and then hand them to
 * the shared field code. A changed position or width here changes the file format.
 */
#include "core/package/package_records.h"

#include <stdexcept>

namespace glimmer {
namespace {

// The common head is repeated per layout because member pointers must name the derived record.
#define GLIMMER_EMBEDDED_HEAD(R)                                \
  {"DataOffset", 0, FieldEncoding::Int32, 4, &R::DataOffset},   \
      {"DataSize", 4, FieldEncoding::Int32, 4, &R::DataSize}, { \
    "PackedSize", 8, FieldEncoding::Int32, 4, &R::PackedSize    \
  }

// Positions are written out because the fields do not always touch: Extension ends at 17 while
// CaptionPosition starts at 20, and CaptionFontName ends at 291 while the next field starts at
// 292. The last field ends at 840, exactly ItemRecordSize.
const FieldSpec<TItemRecord> kItemLayout[] = {
    GLIMMER_EMBEDDED_HEAD(TItemRecord),
    {"Extension", 12, FieldEncoding::Chars, 5, &TItemRecord::Extension},
    {"CaptionPosition", 20, FieldEncoding::Int32, 4, &TItemRecord::CaptionPosition},
    {"CaptionColor", 24, FieldEncoding::Int32, 4, &TItemRecord::CaptionColor},
    {"CaptionX", 28, FieldEncoding::Int32, 4, &TItemRecord::CaptionX},
    {"CaptionY", 32, FieldEncoding::Int32, 4, &TItemRecord::CaptionY},
    {"CaptionBackColor", 36, FieldEncoding::Int32, 4, &TItemRecord::CaptionBackColor},
    {"CaptionFontName", 40, FieldEncoding::LengthPrefixed, 251, &TItemRecord::CaptionFontName},
    {"CaptionFontStyle", 292, FieldEncoding::Int32, 4, &TItemRecord::CaptionFontStyle},
    {"CaptionFontSize", 296, FieldEncoding::Int32, 4, &TItemRecord::CaptionFontSize},
    {"CaptionText", 300, FieldEncoding::LengthPrefixed, 251, &TItemRecord::CaptionText},
    {"CaptionTransparent", 552, FieldEncoding::Int32, 4, &TItemRecord::CaptionTransparent},
    {"CaptionAntialias", 556, FieldEncoding::Int32, 4, &TItemRecord::CaptionAntialias},
    {"CaptionShadow", 560, FieldEncoding::Int32, 4, &TItemRecord::CaptionShadow},
    {"ItemSeconds", 564, FieldEncoding::Int32, 4, &TItemRecord::ItemSeconds},
    {"ItemStretch", 568, FieldEncoding::Int32, 4, &TItemRecord::ItemStretch},
    {"MaskIndex", 572, FieldEncoding::Int32, 4, &TItemRecord::MaskIndex},
    {"EnterSoundIndex", 576, FieldEncoding::Int32, 4, &TItemRecord::EnterSoundIndex},
    {"ImageFilter", 580, FieldEncoding::Int32, 4, &TItemRecord::ImageFilter},
    {"ItemEffect", 584, FieldEncoding::LengthPrefixed, 251, &TItemRecord::ItemEffect},
    {"ItemEffectSpeed", 836, FieldEncoding::Int32, 4, &TItemRecord::ItemEffectSpeed},
};

// The fields cover just the first 17 bytes of an 840-byte record; the rest has no member, so its
// content is not kept by decoding.
const FieldSpec<TMelodyRecord> kMelodyLayout[] = {
    GLIMMER_EMBEDDED_HEAD(TMelodyRecord),
    {"Extension", 12, FieldEncoding::Chars, 5, &TMelodyRecord::Extension},
};

// Format is a single byte at 12, which leaves the last three of the 16 bytes without a field.
const FieldSpec<TMaskRecord> kMaskLayout[] = {
    GLIMMER_EMBEDDED_HEAD(TMaskRecord),
    {"Format", 12, FieldEncoding::Byte, 1, &TMaskRecord::Format},
};

// Extension is length-prefixed here, whereas items and melodies store theirs as plain characters.
// The same text therefore has different bytes in the two kinds of record.
const FieldSpec<TEnterSoundRecord> kEnterSoundLayout[] = {
    GLIMMER_EMBEDDED_HEAD(TEnterSoundRecord),
    {"Extension", 12, FieldEncoding::LengthPrefixed, 7, &TEnterSoundRecord::Extension},
};

#undef GLIMMER_EMBEDDED_HEAD

// A longer span is cut and a shorter one refused, so the layout positions stay inside the bytes.
// The package reader passes slices of exactly the record size and does not reach the exception.
std::span<const std::uint8_t> exactRecord(std::span<const std::uint8_t> bytes, std::size_t size) {
  if (bytes.size() < size) throw std::out_of_range("record is short");
  return bytes.first(size);
}

// The result still refers to the caller's bytes, so encoding through it writes straight into the
// caller's buffer.
std::span<std::uint8_t> exactRecord(std::span<std::uint8_t> bytes, std::size_t size) {
  if (bytes.size() < size) throw std::out_of_range("record is short");
  return bytes.first(size);
}

}  // namespace

// The four layout functions return views of static arrays, so the spans can be kept without
// copying.
std::span<const FieldSpec<TItemRecord>> itemRecordLayout() {
  return kItemLayout;
}
std::span<const FieldSpec<TMelodyRecord>> melodyRecordLayout() {
  return kMelodyLayout;
}
std::span<const FieldSpec<TMaskRecord>> maskRecordLayout() {
  return kMaskLayout;
}
std::span<const FieldSpec<TEnterSoundRecord>> enterSoundRecordLayout() {
  return kEnterSoundLayout;
}

TItemRecord decodeItemRecord(std::span<const std::uint8_t> bytes) {
  return decodeRecord(kItemLayout, exactRecord(bytes, ItemRecordSize));
}
TMelodyRecord decodeMelodyRecord(std::span<const std::uint8_t> bytes) {
  return decodeRecord(kMelodyLayout, exactRecord(bytes, MelodyRecordSize));
}
TMaskRecord decodeMaskRecord(std::span<const std::uint8_t> bytes) {
  return decodeRecord(kMaskLayout, exactRecord(bytes, MaskRecordSize));
}
TEnterSoundRecord decodeEnterSoundRecord(std::span<const std::uint8_t> bytes) {
  return decodeRecord(kEnterSoundLayout, exactRecord(bytes, EnterSoundRecordSize));
}

// The table encoder of the package writer expects std::length_error from these functions when a
// text does not fit its field, and turns it into a message with the record's index.
void encodeItemRecord(const TItemRecord& record, std::span<std::uint8_t> bytes) {
  encodeRecord(kItemLayout, record, exactRecord(bytes, ItemRecordSize));
}
void encodeMelodyRecord(const TMelodyRecord& record, std::span<std::uint8_t> bytes) {
  encodeRecord(kMelodyLayout, record, exactRecord(bytes, MelodyRecordSize));
}
void encodeMaskRecord(const TMaskRecord& record, std::span<std::uint8_t> bytes) {
  encodeRecord(kMaskLayout, record, exactRecord(bytes, MaskRecordSize));
}
void encodeEnterSoundRecord(const TEnterSoundRecord& record, std::span<std::uint8_t> bytes) {
  encodeRecord(kEnterSoundLayout, record, exactRecord(bytes, EnterSoundRecordSize));
}

}  // namespace glimmer
