#pragma once

#include "core/graphics/bitmap32.h"

namespace glimmer {

// The pictures of finished transitions, kept for the next one. A saver runs one transition after
// another at the same size; memory taken fresh from the system each time costs a page fault per
// page on first touch, a noticeable stall at 4K. Safe from any thread; at most three are kept.
namespace TransitionPicturePool {

// A bitmap of the size, reusing a kept one's memory when there is one; its pixels are zero.
Bitmap32 take(int width, int height);
// Keeps the bitmap's memory for a later take (dropped when three are kept already).
void give(Bitmap32 picture);

}  // namespace TransitionPicturePool

}  // namespace glimmer
