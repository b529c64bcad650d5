#include "tools/glimmer-pack/convert/webp_picture.h"

#include <webp/decode.h>

#include <algorithm>
#include <stdexcept>

namespace glimmer::pack {

bool isWebp(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 12 && std::equal(bytes.begin(), bytes.begin() + 4, "RIFF") &&
         std::equal(bytes.begin() + 8, bytes.begin() + 12, "WEBP");
}

Bitmap32 decodeWebp(std::span<const std::uint8_t> bytes) {
  int width = 0;
  int height = 0;
  if (!WebPGetInfo(bytes.data(), bytes.size(), &width, &height))
    throw std::runtime_error("the WebP picture cannot be read");
  if (static_cast<std::int64_t>(width) * height > kMaxBitmapPixels)
    throw std::runtime_error("the WebP picture is too large");
  Bitmap32 picture(width, height);
  // BGRA bytes in memory are the bitmap's pixels on a little-endian machine.
  const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  auto* out = reinterpret_cast<std::uint8_t*>(picture.pixels().data());
  if (WebPDecodeBGRAInto(bytes.data(), bytes.size(), out, size, width * 4) == nullptr)
    throw std::runtime_error("the WebP picture cannot be decoded");
  return picture;
}

}  // namespace glimmer::pack
