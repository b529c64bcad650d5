#include <cstddef>
#include <cstdint>
#include <span>

#include "core/pictures/picture_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  glimmer::loadPicture(bytes, glimmer::pictureFormatNamed("TIFF"));
  return 0;
}
