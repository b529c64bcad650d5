#pragma once

#include <functional>

namespace glimmer {

struct CoverSize {
  int width = 0;
  int height = 0;
};

// What the caller is going to do with the picture. A size to cover lets decoders that can scale
// while decoding (JPEG) deliver a smaller bitmap that still covers it; 0 means "natural size".
struct DecodeOptions {
  int coverWidth = 0;
  int coverHeight = 0;
  // The size the picture will be drawn at, known only once the decoder has read the picture's
  // natural size; when set it takes the place of coverWidth x coverHeight.
  std::function<CoverSize(int naturalWidth, int naturalHeight)> drawnSize = {};

  CoverSize coverFor(int naturalWidth, int naturalHeight) const {
    if (drawnSize) return drawnSize(naturalWidth, naturalHeight);
    return {coverWidth, coverHeight};
  }
};

}  // namespace glimmer
