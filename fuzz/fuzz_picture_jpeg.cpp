#include <cstddef>
#include <cstdint>
#include <span>

#include "core/pictures/picture_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  glimmer::loadPicture(bytes, glimmer::pictureFormatNamed("JPEG"));
  // The scaled path sets up libjpeg differently; exercise it too.
  glimmer::loadPicture(bytes, glimmer::pictureFormatNamed("JPEG"),
                       {.coverWidth = 16, .coverHeight = 16});
  return 0;
}
