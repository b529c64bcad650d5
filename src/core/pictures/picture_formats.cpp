// The picture formats the runtime reads, one entry each. A new format is its decoder, its entry
// here and its tests: the loader, the slideshow, the wallpaper key, the builder's content checks
// and the manifest reference all take their formats from this table.
#include <algorithm>
#include <string_view>

#include "core/pictures/bmp_decoder.h"
#include "core/pictures/emf_decoder.h"
#include "core/pictures/gif_animator.h"
#include "core/pictures/ico_decoder.h"
#include "core/pictures/jpeg_decoder.h"
#include "core/pictures/picture_format.h"
#include "core/pictures/png_decoder.h"
#include "core/pictures/tiff_decoder.h"
#include "core/pictures/wmf_decoder.h"

namespace glimmer {
namespace {

bool startsWith(PictureBytes head, std::string_view magic, std::size_t at = 0) {
  if (head.size() < at + magic.size()) return false;
  return std::equal(magic.begin(), magic.end(), head.begin() + static_cast<std::ptrdiff_t>(at),
                    [](char expected, std::uint8_t actual) {
                      return static_cast<std::uint8_t>(expected) == actual;
                    });
}

std::uint16_t word(PictureBytes head, std::size_t at) {
  return static_cast<std::uint16_t>(head[at] | (head[at + 1] << 8));
}

// A metafile without the placeable header begins with its own: type 1 (memory) or 2 (disk),
// a header of 9 words and version 1.0 or 3.0.
bool isPlainWmf(PictureBytes head) {
  if (head.size() < 6) return false;
  const std::uint16_t type = word(head, 0);
  const std::uint16_t version = word(head, 4);
  return (type == 1 || type == 2) && word(head, 2) == 9 && (version == 0x0100 || version == 0x0300);
}

constexpr std::string_view kJpegExtensions[] = {"jpg", "jpeg", "jpe", "jfif"};
constexpr std::string_view kPngExtensions[] = {"png"};
constexpr std::string_view kTiffExtensions[] = {"tif", "tiff", "fax"};
constexpr std::string_view kGifExtensions[] = {"gif"};
constexpr std::string_view kBmpExtensions[] = {"bmp", "rle", "dib"};
constexpr std::string_view kIconExtensions[] = {"ico"};
constexpr std::string_view kWmfExtensions[] = {"wmf"};
constexpr std::string_view kEmfExtensions[] = {"emf"};

// Decoders that take no options or no memory to reuse, in the entry's shape.
template <LoadedPicture (*Decode)(PictureBytes)>
LoadedPicture withoutOptions(PictureBytes bytes, const DecodeOptions&, Bitmap32) {
  return Decode(bytes);
}

LoadedPicture decodePngReusing(PictureBytes bytes, const DecodeOptions&, Bitmap32 recycled) {
  return decodePng(bytes, std::move(recycled));
}

// The metafile players draw through the system's (or a library's) drawing state, which they
// keep to one thread: they stay on the UI thread.
constexpr PictureFormatEntry kFormats[] = {
    {.name = "JPEG",
     .shortName = "JPEG",
     .extensions = kJpegExtensions,
     .hasSignature = [](PictureBytes h) { return startsWith(h, "\xFF\xD8\xFF"); },
     .decode = decodeJpeg,
     .decodesOnWorker = true,
     .animated = false,
     .isWallpaperFormat = false},
    {.name = "PNG",
     .shortName = "PNG",
     .extensions = kPngExtensions,
     .hasSignature = hasPngSignature,
     .decode = decodePngReusing,
     .decodesOnWorker = true,
     .animated = false,
     .isWallpaperFormat = false},
    {.name = "TIFF",
     .shortName = "TIFF",
     .extensions = kTiffExtensions,
     .hasSignature =
         [](PictureBytes h) {
           return startsWith(h, std::string_view("II*\0", 4)) ||
                  startsWith(h, std::string_view("MM\0*", 4));
         },
     .decode = withoutOptions<decodeTiff>,
     .decodesOnWorker = true,
     .animated = false,
     .isWallpaperFormat = false},
    {.name = "GIF",
     .shortName = "GIF",
     .extensions = kGifExtensions,
     .hasSignature =
         [](PictureBytes h) { return startsWith(h, "GIF87a") || startsWith(h, "GIF89a"); },
     .decode = withoutOptions<decodeGifFirstFrame>,
     .decodesOnWorker = true,
     .animated = true,
     .isWallpaperFormat = false},
    {.name = "bitmap",
     .shortName = "BMP",
     .extensions = kBmpExtensions,
     .hasSignature = [](PictureBytes h) { return startsWith(h, "BM"); },
     .decode = withoutOptions<decodeBmp>,
     .decodesOnWorker = true,
     .animated = false,
     .isWallpaperFormat = true},
    {.name = "icon",
     .shortName = "ICO",
     .extensions = kIconExtensions,
     .hasSignature = [](PictureBytes h) { return startsWith(h, std::string_view("\0\0\1\0", 4)); },
     .decode = withoutOptions<decodeIco>,
     .decodesOnWorker = true,
     .animated = false,
     .isWallpaperFormat = false},
    {.name = "Windows metafile",
     .shortName = "WMF",
     .extensions = kWmfExtensions,
     .hasSignature =
         [](PictureBytes h) { return startsWith(h, "\xD7\xCD\xC6\x9A") || isPlainWmf(h); },
     .decode = decodeWmf,
     .decodesOnWorker = false,
     .animated = false,
     .isWallpaperFormat = false},
    {.name = "enhanced metafile",
     .shortName = "EMF",
     .extensions = kEmfExtensions,
     .hasSignature =
         [](PictureBytes h) {
           return startsWith(h, std::string_view("\1\0\0\0", 4)) && startsWith(h, " EMF", 40);
         },
     .decode = decodeEmf,
     .decodesOnWorker = false,
     .animated = false,
     .isWallpaperFormat = false},
};

}  // namespace

std::span<const PictureFormatEntry> pictureFormats() {
  return kFormats;
}

}  // namespace glimmer
