#pragma once

#include <span>

#include "core/graphics/bitmap32.h"
#include "core/slideshow/pixels/band_shapes.h"

namespace glimmer {

// One band of a gradient: a shape and its opaque colour.
struct Band {
  BandShape shape;
  Pixel32 color = 0;
};

// Paints the bands in list order, each over the ones before, within the columns [0, clipWidth)
// and rows [0, clipHeight) of the bitmap (both no larger than the bitmap).
void paintBandsInOrder(Bitmap32& bitmap, int clipWidth, int clipHeight,
                       std::span<const Band> bands);

// The same picture as paintBandsInOrder, but each pixel is written once: rows are walked from the
// last band back and a band only fills what no later band covers. Pays off for nested shapes,
// where painting in order would repaint the middle hundreds of times.
void paintBandsLastOnTop(Bitmap32& bitmap, int clipWidth, int clipHeight,
                         std::span<const Band> bands);

}  // namespace glimmer
