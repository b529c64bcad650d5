#include "core/slideshow/item_decoding.h"

#include <stdexcept>
#include <utility>

#include "core/package/record_extraction.h"
#include "core/pictures/picture_loader.h"
#include "core/slideshow/gif_transparency.h"
#include "core/slideshow/item_placement.h"

namespace glimmer {
namespace {

DecodedItem decodeGif(const std::filesystem::path& file, ColorValue backColor) {
  GifResult loaded = loadGifFile(file);
  if (!loaded) throw std::runtime_error(loaded.error());
  auto image = std::make_shared<const GifImage>(std::move(loaded.value()));
  if (image->frameCount() == 0) throw std::runtime_error("GIF without frames");
  DecodedItem decoded;
  decoded.animator = std::make_shared<GifAnimator>(image);
  decoded.bitmap = decoded.animator->renderFrame(0);
  MakeGifFrameTransparent(decoded.bitmap, decoded.bitmap.bounds(),
                          image->frames.front().transparentColor(), backColor);
  decoded.naturalWidth = image->width;
  decoded.naturalHeight = image->height;
  return decoded;
}

DecodedItem decodePicture(const std::filesystem::path& file, const DecodeOptions& options,
                          Bitmap32 recycled) {
  PictureResult loaded = loadPictureFile(file, options, std::move(recycled));
  if (!loaded) throw std::runtime_error(loaded.error());
  DecodedItem decoded;
  decoded.bitmap = std::move(loaded.value().bitmap);
  decoded.naturalWidth = loaded.value().naturalWidth;
  decoded.naturalHeight = loaded.value().naturalHeight;
  return decoded;
}

// A decoder that scales on the way must still cover the rectangle the picture is drawn into;
// for the natural-size codes that is the natural size.
DecodeOptions decodeOptionsFor(const ItemDecodeKey& key) {
  DecodeOptions options;
  options.drawnSize = [code = key.code, width = key.screenWidth, height = key.screenHeight](int w,
                                                                                            int h) {
    // Only the size matters, not where a random placement would put the picture.
    const ItemPlacement placement = PlaceItem(code, width, height, w, h, [](int) { return 0; });
    return CoverSize{placement.rect.width(), placement.rect.height()};
  };
  return options;
}

}  // namespace

DecodedItem decodeItemFile(const std::filesystem::path& file, const ItemDecodeKey& key,
                           Bitmap32 recycled) {
  try {
    DecodedItem decoded = key.isGif
                              ? decodeGif(file, key.backColor)
                              : decodePicture(file, decodeOptionsFor(key), std::move(recycled));
    deleteTempFile(file);
    return decoded;
  } catch (...) {
    deleteTempFile(file);
    throw;
  }
}

}  // namespace glimmer
