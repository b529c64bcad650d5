#include "tools/glimmer-pack/convert/svg_picture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "core/pictures/picture_result.h"
#include "platform/metafile_svg/svg_rasterizer.h"

namespace glimmer::pack {
namespace {

constexpr double LongestSide = 4096;
constexpr double WidthWithoutSize = 1024;

struct PixelSize {
  int width;
  int height;
};

PixelSize pictureSize(const std::optional<SvgSize>& natural) {
  double width = WidthWithoutSize;
  double height = WidthWithoutSize * 3 / 4;
  if (natural && natural->width > 0 && natural->height > 0) {
    width = natural->width;
    height = natural->height;
  }
  const double scale = std::min(1.0, LongestSide / std::max(width, height));
  return {std::max(1, static_cast<int>(std::lround(width * scale))),
          std::max(1, static_cast<int>(std::lround(height * scale)))};
}

}  // namespace

Bitmap32 drawSvg(std::span<const std::uint8_t> bytes) {
  const std::string_view document(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  try {
    const PixelSize size = pictureSize(svgNaturalSize(document));
    return rasterizeSvg(document, size.width, size.height);
  } catch (const PictureError& error) {
    throw std::runtime_error(std::string("the SVG drawing cannot be drawn: ") + error.what());
  }
}

}  // namespace glimmer::pack
