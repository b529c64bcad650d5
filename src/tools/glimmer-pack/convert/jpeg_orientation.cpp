#include "tools/glimmer-pack/convert/jpeg_orientation.h"

#include <libexif/exif-data.h>
#include <turbojpeg.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/pictures/picture_loader.h"
#include "core/pictures/picture_writers.h"

namespace glimmer::pack {
namespace {

// Quality of a JPEG encoded again when no lossless transform fits.
constexpr int ReencodedQuality = 92;

struct ExifDataUnref {
  void operator()(ExifData* data) const { exif_data_unref(data); }
};
struct TurboJpegDestroy {
  void operator()(void* handle) const { tjDestroy(handle); }
};
struct TurboJpegFree {
  void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

// The lossless operation for each orientation 1 to 8.
constexpr std::array<int, 9> kTransformOfOrientation = {
    TJXOP_NONE,      TJXOP_NONE,  TJXOP_HFLIP,      TJXOP_ROT180, TJXOP_VFLIP,
    TJXOP_TRANSPOSE, TJXOP_ROT90, TJXOP_TRANSVERSE, TJXOP_ROT270};

std::optional<std::vector<std::uint8_t>> losslessTransform(std::span<const std::uint8_t> jpeg,
                                                           int orientation) {
  const std::unique_ptr<void, TurboJpegDestroy> handle(tjInitTransform());
  if (!handle) return std::nullopt;
  tjtransform transform{};
  transform.op = kTransformOfOrientation[static_cast<std::size_t>(orientation)];
  // Refuses, rather than trims or smears, edge blocks it cannot move whole.
  transform.options = TJXOPT_PERFECT | TJXOPT_COPYNONE;
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  const int status =
      tjTransform(handle.get(), jpeg.data(), jpeg.size(), 1, &out, &outSize, &transform, 0);
  const std::unique_ptr<unsigned char, TurboJpegFree> owned(out);
  if (status != 0 || out == nullptr) return std::nullopt;
  return std::vector<std::uint8_t>(out, out + outSize);
}

std::vector<std::uint8_t> reencoded(std::span<const std::uint8_t> jpeg, int orientation) {
  const PictureResult loaded = loadPicture(jpeg, pictureFormatNamed("JPEG"));
  if (!loaded) throw std::runtime_error("the JPEG picture cannot be read: " + loaded.error());
  return encodeJpeg(orientBitmap(loaded.value().bitmap, orientation), ReencodedQuality);
}

}  // namespace

int jpegOrientation(std::span<const std::uint8_t> jpeg) {
  const std::unique_ptr<ExifData, ExifDataUnref> data(
      exif_data_new_from_data(jpeg.data(), static_cast<unsigned int>(jpeg.size())));
  if (!data) return 1;
  ExifEntry* entry = exif_data_get_entry(data.get(), EXIF_TAG_ORIENTATION);
  if (entry == nullptr || entry->format != EXIF_FORMAT_SHORT || entry->size < 2) return 1;
  const int orientation = exif_get_short(entry->data, exif_data_get_byte_order(data.get()));
  return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

Bitmap32 orientBitmap(const Bitmap32& stored, int orientation) {
  // Where each upright pixel comes from: across and down swapped, then mirrored either way.
  struct Turn {
    bool swap, mirrorX, mirrorY;
  };
  constexpr std::array<Turn, 9> kTurns = {{{false, false, false},
                                           {false, false, false},
                                           {false, true, false},
                                           {false, true, true},
                                           {false, false, true},
                                           {true, false, false},
                                           {true, false, true},
                                           {true, true, true},
                                           {true, true, false}}};
  const Turn turn = kTurns[orientation >= 1 && orientation <= 8 ? orientation : 1];
  const int w = stored.width();
  const int h = stored.height();
  Bitmap32 upright(turn.swap ? h : w, turn.swap ? w : h);
  for (int y = 0; y < upright.height(); ++y) {
    Pixel32* row = upright.row(y);
    for (int x = 0; x < upright.width(); ++x) {
      const int u = turn.swap ? y : x;
      const int v = turn.swap ? x : y;
      row[x] = stored.row(turn.mirrorY ? h - 1 - v : v)[turn.mirrorX ? w - 1 - u : u];
    }
  }
  return upright;
}

std::optional<PreparedPicture> uprightJpeg(std::span<const std::uint8_t> jpeg) {
  const int orientation = jpegOrientation(jpeg);
  if (orientation == 1) return std::nullopt;
  const std::string change = "turned upright (EXIF orientation " + std::to_string(orientation);
  if (auto turned = losslessTransform(jpeg, orientation))
    return PreparedPicture{std::move(*turned), "", change + ", losslessly)"};
  return PreparedPicture{reencoded(jpeg, orientation), "", change + ", encoded again)"};
}

}  // namespace glimmer::pack
