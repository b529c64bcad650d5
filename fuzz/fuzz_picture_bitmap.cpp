// Windows bitmaps and icons, both decoded by the project's own code.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/pictures/picture_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  // Icon files start with two zero bytes, bitmap files with "BM"; anything else tries both.
  if (size < 1 || data[0] != 0) glimmer::loadPicture(bytes, glimmer::pictureFormatNamed("BMP"));
  if (size < 1 || data[0] != 'B') glimmer::loadPicture(bytes, glimmer::pictureFormatNamed("ICO"));
  return 0;
}
