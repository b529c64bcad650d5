#pragma once

#include <tiffio.h>

#include "core/graphics/bitmap32.h"

namespace glimmer {

// Whether the first page stores floating-point samples, which libtiff's RGBA reader refuses.
bool hasTiffFloatSamples(TIFF* tiff);

// Reads a grey or RGB page of 16-, 32- or 64-bit floating-point samples (0 black, 1 full
// intensity; values outside are clamped), with an optional alpha sample, into an opaque or
// straight-alpha bitmap of width x height. Throws PictureError for layouts it cannot read.
Bitmap32 readTiffFloatSamples(TIFF* tiff, int width, int height);

}  // namespace glimmer
