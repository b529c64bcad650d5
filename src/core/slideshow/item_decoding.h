#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "core/graphics/bitmap32.h"
#include "core/pictures/gif_animator.h"
#include "core/slideshow/pixels/color32.h"

namespace glimmer {

// What decoding and readying a still item's picture depends on besides the file: the item, its
// size-and-position code, the screen it is drawn on and the item's filter. Two decodes with equal
// keys give the same picture.
struct ItemDecodeKey {
  std::int32_t index = -1;
  std::int32_t code = 0;
  int screenWidth = 0;
  int screenHeight = 0;
  bool isGif = false;
  ColorValue backColor = 0;
  std::int32_t imageFilter = 0;

  bool operator==(const ItemDecodeKey&) const = default;
};

// A decoded still picture: its pixels and the size placement is computed from (the bitmap may be
// smaller when the decoder scaled down on the way). A GIF also brings the animator of its frames.
struct DecodedItem {
  Bitmap32 bitmap;
  int naturalWidth = 0;
  int naturalHeight = 0;
  std::shared_ptr<GifAnimator> animator;
  // Every pixel opaque already: the draw need not make it so.
  bool opaque = false;
};

// Decodes the extracted file of a still item for the screen of `key` and removes the file,
// whether that worked or not. Throws when the picture cannot be decoded. Reads nothing but its
// arguments, so it may run on any thread. The memory of `recycled` may hold the new picture.
DecodedItem decodeItemFile(const std::filesystem::path& file, const ItemDecodeKey& key,
                           Bitmap32 recycled);

}  // namespace glimmer
