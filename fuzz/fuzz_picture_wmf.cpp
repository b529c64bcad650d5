// Metafiles are drawn as the slideshow draws them, covering a small screen: the drawing's cost
// follows its area, and what is reached in the project's code does not.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/pictures/picture_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  glimmer::loadPicture(bytes, glimmer::pictureFormatNamed("WMF"),
                       {.coverWidth = 320, .coverHeight = 240});
  return 0;
}
