#include "core/slideshow/item_preparation.h"

#include <cstdint>
#include <utility>

#include "core/graphics/bitmap_draw.h"
#include "core/slideshow/item_placement.h"
#include "core/slideshow/pixels/image_filter.h"

namespace glimmer {
namespace {

struct DrawnSize {
  int width = 0;
  int height = 0;
};

// The size the picture is drawn at; where placement is random only the position is.
DrawnSize drawnSize(const DecodedItem& decoded, const ItemDecodeKey& key) {
  const ItemPlacement placement =
      PlaceItem(key.code, key.screenWidth, key.screenHeight, decoded.naturalWidth,
                decoded.naturalHeight, [](int) { return 0; });
  if (!placement.placed) return {};
  return {placement.rect.width(), placement.rect.height()};
}

bool worthScaling(const Bitmap32& picture, DrawnSize drawn, const ItemDecodeKey& key) {
  if (drawn.width <= 0 || drawn.height <= 0) return false;
  // Only a picture that shrinks is held scaled: an enlarged one would be held at up to the
  // screen's size, a screen-sized picture more for the whole time it is ahead and shown, while a
  // small picture's stretch costs the tick little next to a large photo's.
  const std::int64_t drawnArea = std::int64_t{drawn.width} * drawn.height;
  return drawnArea < std::int64_t{picture.width()} * picture.height() &&
         drawnArea <= std::int64_t{key.screenWidth} * key.screenHeight;
}

// The linear stretch depends only on where a pixel sits in its rectangle, so scaling into a
// picture of the rectangle's size gives the pixels the same draw onto the screen gives there.
Bitmap32 scaledTo(Bitmap32& picture, DrawnSize drawn) {
  Bitmap32 scaled(drawn.width, drawn.height);
  picture.drawMode = DrawMode::Opaque;
  picture.stretchFilter = StretchFilter::Linear;
  drawBitmapStretched(scaled, scaled.bounds(), picture, picture.bounds());
  return scaled;
}

}  // namespace

void preparePicture(DecodedItem& decoded, const ItemDecodeKey& key, bool scale) {
  ApplyImageFilter(decoded.bitmap, key.imageFilter);
  // A GIF's own transparency is drawn over the background; it stays as decoded.
  if (key.isGif) return;
  setAllAlphaOpaque(decoded.bitmap);
  decoded.opaque = true;
  if (!scale) return;
  const DrawnSize drawn = drawnSize(decoded, key);
  if (!worthScaling(decoded.bitmap, drawn, key)) return;
  decoded.bitmap = scaledTo(decoded.bitmap, drawn);
}

DecodedItem prepareItemFile(const std::filesystem::path& file, const ItemDecodeKey& key,
                            Bitmap32 recycled) {
  DecodedItem decoded = decodeItemFile(file, key, std::move(recycled));
  preparePicture(decoded, key);
  return decoded;
}

}  // namespace glimmer
