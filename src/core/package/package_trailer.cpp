/*
 * Holds the byte map of the trailer and applies it in both directions. One table pairs each member
 * with its position, encoding and width, and decodeTrailer and encodeTrailer both work from it, so
 * a field added there is read and written alike. The positions are fixed by the file format and do
 * not follow from the struct: the struct may be reordered freely, the table's numbers may not.
 * Only the length of the given bytes is checked here; whether the decoded sizes fit the file is
 * decided later, when the layout is computed.
 */
#include "core/package/package_trailer.h"

#include <stdexcept>

namespace glimmer {
namespace {

using T = TPackageTrailer;

// Byte positions of the trailer's fields; the gaps are reserved bytes, written as zeros.
const FieldSpec<T> kTrailerLayout[] = {
    {"PackageSize", 0, FieldEncoding::Int32, 4, &T::PackageSize},
    {"ExeSize", 4, FieldEncoding::Int32, 4, &T::ExeSize},
    {"ItemCount", 8, FieldEncoding::Int32, 4, &T::ItemCount},
    {"MelodyCount", 12, FieldEncoding::Int32, 4, &T::MelodyCount},
    {"MaskCount", 16, FieldEncoding::Int32, 4, &T::MaskCount},
    {"Seconds", 20, FieldEncoding::Int32, 4, &T::Seconds},
    {"DisplayOrder", 24, FieldEncoding::Int32, 4, &T::DisplayOrder},
    {"ItemTableSize", 28, FieldEncoding::Int32, 4, &T::ItemTableSize},
    {"BackgroundStoredSize", 32, FieldEncoding::Int32, 4, &T::BackgroundStoredSize},
    {"BackgroundSize", 36, FieldEncoding::Int32, 4, &T::BackgroundSize},
    {"MaskTableSize", 40, FieldEncoding::Int32, 4, &T::MaskTableSize},
    {"PreviewSize", 44, FieldEncoding::Int32, 4, &T::PreviewSize},
    {"MelodyBlockSize", 48, FieldEncoding::Int32, 4, &T::MelodyBlockSize},
    {"WebBannerSize", 56, FieldEncoding::Int32, 4, &T::WebBannerSize},
    {"FlashControlSize", 60, FieldEncoding::Int32, 4, &T::FlashControlSize},
    {"ExitBannerStoredSize", 64, FieldEncoding::Int32, 4, &T::ExitBannerStoredSize},
    {"ExitBannerSize", 68, FieldEncoding::Int32, 4, &T::ExitBannerSize},
    {"LogoSize", 72, FieldEncoding::Int32, 4, &T::LogoSize},
    {"LogoStoredSize", 76, FieldEncoding::Int32, 4, &T::LogoStoredSize},
    {"EnterSoundTableSize", 80, FieldEncoding::Int32, 4, &T::EnterSoundTableSize},
    {"EnterSoundCount", 84, FieldEncoding::Int32, 4, &T::EnterSoundCount},
    {"BackColor", 88, FieldEncoding::Int32, 4, &T::BackColor},
    {"BackColor2", 92, FieldEncoding::Int32, 4, &T::BackColor2},
    {"GradientStyle", 96, FieldEncoding::Int32, 4, &T::GradientStyle},
    {"BackgroundLayout", 100, FieldEncoding::Int32, 4, &T::BackgroundLayout},
    {"DesktopBackground", 104, FieldEncoding::Bool, 1, &T::DesktopBackground},
    {"RandomColors", 105, FieldEncoding::Bool, 1, &T::RandomColors},
    {"RandomGradient", 106, FieldEncoding::Bool, 1, &T::RandomGradient},
    {"RedrawBackground", 107, FieldEncoding::Bool, 1, &T::RedrawBackground},
    {"Stretch", 108, FieldEncoding::Int32, 4, &T::Stretch},
    {"Loop", 112, FieldEncoding::Bool, 1, &T::Loop},
    {"Mute", 113, FieldEncoding::Bool, 1, &T::Mute},
    {"ShuffleMelody", 114, FieldEncoding::Bool, 1, &T::ShuffleMelody},
    {"DesktopStart", 115, FieldEncoding::Bool, 1, &T::DesktopStart},
    {"IntroItem", 116, FieldEncoding::Bool, 1, &T::IntroItem},
    {"MuteVideo", 117, FieldEncoding::Bool, 1, &T::MuteVideo},
    {"AllowCustomPlaylist", 118, FieldEncoding::Bool, 1, &T::AllowCustomPlaylist},
    {"PlayOneRandom", 119, FieldEncoding::Bool, 1, &T::PlayOneRandom},
    {"ExitMouseMove", 120, FieldEncoding::Bool, 1, &T::ExitMouseMove},
    {"ExitMouseButton", 121, FieldEncoding::Bool, 1, &T::ExitMouseButton},
    {"ExitKeyboard", 122, FieldEncoding::Bool, 1, &T::ExitKeyboard},
    {"ExitESC", 123, FieldEncoding::Bool, 1, &T::ExitESC},
    {"DisableTwoMonitors", 124, FieldEncoding::Bool, 1, &T::DisableTwoMonitors},
    {"AllowWallpaperKey", 125, FieldEncoding::Bool, 1, &T::AllowWallpaperKey},
    {"HideGeneralTab", 126, FieldEncoding::Bool, 1, &T::HideGeneralTab},
    {"HidePositionTab", 127, FieldEncoding::Bool, 1, &T::HidePositionTab},
    {"HideEffectsTab", 128, FieldEncoding::Bool, 1, &T::HideEffectsTab},
    {"HideSoundTab", 129, FieldEncoding::Bool, 1, &T::HideSoundTab},
    {"HideBehaviorTab", 130, FieldEncoding::Bool, 1, &T::HideBehaviorTab},
    {"EffectSpeed", 132, FieldEncoding::Int32, 4, &T::EffectSpeed},
    {"BackgroundExt", 136, FieldEncoding::Chars, 5, &T::BackgroundExt},
    {"ExitBannerExt", 141, FieldEncoding::Chars, 5, &T::ExitBannerExt},
    {"LogoExt", 146, FieldEncoding::Chars, 5, &T::LogoExt},
    {"LogoPosition", 200, FieldEncoding::Int32, 4, &T::LogoPosition},
    {"LogoOffsetX", 204, FieldEncoding::Int32, 4, &T::LogoOffsetX},
    {"LogoOffsetY", 208, FieldEncoding::Int32, 4, &T::LogoOffsetY},
    {"LogoTransparentColor", 212, FieldEncoding::Int32, 4, &T::LogoTransparentColor},
    {"AllowPresentation", 216, FieldEncoding::Bool, 1, &T::AllowPresentation},
};

}  // namespace

// Gives a view of the static table, not a copy. The fields are listed in ascending position but do
// not fill the record: nothing is described from 52 to 55, or from 151 to 199, and the last field
// ends at 217 of 220 bytes.
std::span<const FieldSpec<TPackageTrailer>> trailerLayout() {
  return kTrailerLayout;
}

// Accepts more bytes than the trailer needs, because the reader passes the whole tail with the
// magic still attached. The values come out as stored, so a negative count or an oversized block
// is still present in the result and must be checked by whoever uses it.
TPackageTrailer decodeTrailer(std::span<const std::uint8_t> bytes) {
  // Throws std::out_of_range rather than DamagedPackage. The package reader rules this case out
  // beforehand by refusing files shorter than the trailer and the magic together.
  if (bytes.size() < TrailerSize) throw std::out_of_range("trailer is short");
  // Cutting to 220 bytes keeps the magic, which starts right behind them, out of the field
  // decoding.
  return decodeRecord(kTrailerLayout, bytes.first(TrailerSize));
}

// Writes into a buffer the caller has already sized; it does not grow it or add the magic. The
// package writer passes a zero-filled tail of 230 bytes and copies the magic in behind the trailer
// afterwards.
void encodeTrailer(const TPackageTrailer& trailer, std::span<std::uint8_t> bytes) {
  if (bytes.size() < TrailerSize) throw std::out_of_range("trailer is short");
  // Limits the writing to the first 220 bytes, so what follows them in the buffer is left alone.
  encodeRecord(kTrailerLayout, trailer, bytes.first(TrailerSize));
}

}  // namespace glimmer
