#pragma once

#include <filesystem>

#include "core/graphics/bitmap32.h"
#include "core/slideshow/item_decoding.h"

namespace glimmer {

// Decodes the extracted file of a still item (see decodeItemFile) and readies the picture for the
// screen of `key`: the item's filter applied, made opaque unless it is a GIF, and, where its
// size-and-position code shrinks it, scaled to the size it is drawn at. A random placement moves
// the picture but never changes that size, so it is known before the tick; the full-size decode
// of a large photo is gone once this returns, and drawing the result into its rectangle is a copy.
// Reads nothing but its arguments, so it may run on any thread. The memory of `recycled` may hold
// the decode.
DecodedItem prepareItemFile(const std::filesystem::path& file, const ItemDecodeKey& key,
                            Bitmap32 recycled);

// The rest of that on a picture decoded already. Without `scale` the picture keeps its decoded
// size: where the draw follows at once, scaling straight into the slide spares a second copy.
void preparePicture(DecodedItem& decoded, const ItemDecodeKey& key, bool scale = true);

}  // namespace glimmer
