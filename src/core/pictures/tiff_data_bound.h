#pragma once

#include <tiffio.h>

#include <cstdint>

namespace glimmer {

// Throws PictureError when the strips or tiles of the current page, as far as they lie inside a
// file of `fileBytes`, cannot hold the samples the header announces under the page's compression,
// so that a small file claiming a huge picture fails before the picture's memory is reserved.
// The picture's size must already be within the pixel limit.
void checkTiffDataCanFillImage(TIFF* tiff, std::uint64_t fileBytes);

}  // namespace glimmer
