#pragma once

namespace glimmer {

// What the caller is going to do with the picture. A requested size lets decoders that can
// scale while decoding (JPEG) deliver a smaller bitmap that still covers that size; 0 means
// "natural size".
struct DecodeOptions {
  int coverWidth = 0;
  int coverHeight = 0;
};

}  // namespace glimmer
