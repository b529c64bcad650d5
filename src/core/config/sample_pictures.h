#pragma once

#include "core/graphics/bitmap32.h"

namespace glimmer {

// The effect preview's two sample pictures (ImgPT1 and ImgPT2), drawn by the program so that no
// file is needed: distinct in colour and shape, so that every effect's movement shows.
Bitmap32 MakeImgPT1();
Bitmap32 MakeImgPT2();

}  // namespace glimmer
