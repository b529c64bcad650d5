#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/pictures/decode_options.h"
#include "core/pictures/picture_result.h"

namespace glimmer {

using PictureBytes = std::span<const std::uint8_t>;

// How many leading bytes of a file a format's signature test looks at, at most.
inline constexpr std::size_t PictureSignatureBytes = 64;

// One picture format the runtime reads. Whatever depends on the format (the extensions that
// select it, how its files begin, the decoder, what the slideshow and the wallpaper key do with
// it) is read from its entry; the table of entries is picture_formats.cpp.
struct PictureFormatEntry {
  std::string_view name;       // in sentences: "bitmap", "Windows metafile"
  std::string_view shortName;  // in short messages: "BMP", "WMF"
  // Lower case, without the dot, the usual one first.
  std::span<const std::string_view> extensions;
  // Whether a file beginning with `head` (up to PictureSignatureBytes bytes) is of this format.
  bool (*hasSignature)(PictureBytes head);
  // Throws PictureError. The pixel memory of `recycled` may be reused for the picture.
  LoadedPicture (*decode)(PictureBytes bytes, const DecodeOptions& options, Bitmap32 recycled);
  // The decoder keeps no state between pictures, so the next item may be decoded on a worker.
  bool decodesOnWorker;
  // An item's frames play after the first one, through the GIF animation.
  bool animated;
  // The wallpaper file has this format: the wallpaper key copies such an item's file as it is,
  // keeping its resolution, palette and compression.
  bool isWallpaperFormat;
};

// A format of the table, or none ("unknown").
class PictureFormat {
 public:
  constexpr PictureFormat() = default;
  constexpr explicit PictureFormat(const PictureFormatEntry& entry) : entry_(&entry) {}

  constexpr bool known() const { return entry_ != nullptr; }
  // Only for a known format.
  constexpr const PictureFormatEntry* operator->() const { return entry_; }
  constexpr std::string_view name() const { return entry_ ? entry_->name : "unknown"; }

  friend constexpr bool operator==(PictureFormat, PictureFormat) = default;

 private:
  const PictureFormatEntry* entry_ = nullptr;
};

// Every format the picture loader reads, in the order the reference lists them.
std::span<const PictureFormatEntry> pictureFormats();

// The format a file extension selects, compared without regard to case; a leading dot is
// allowed (".JPG" and "jpg" both select JPEG).
PictureFormat pictureFormatForExtension(std::string_view extension);

// The same for an extension as a package record stores it, with its dot: "jpg" selects nothing.
PictureFormat pictureFormatForDottedExtension(std::string_view extension);

// The format of this short name ("JPEG", "BMP"), compared exactly.
PictureFormat pictureFormatNamed(std::string_view shortName);

// The format whose signature the leading bytes of a file show.
PictureFormat pictureFormatOfContent(PictureBytes head);

}  // namespace glimmer
