#include "core/pictures/metafile_render_size.h"

#include <algorithm>
#include <cmath>

#include "core/pictures/picture_limits.h"

namespace glimmer {
namespace {

// Scales width x height down by one factor until the side limit and `maxPixels` hold; never
// below 1 x 1.
MetafileSize withinLimits(double width, double height, std::int64_t maxPixels) {
  if (!(width >= 1)) width = 1;  // also catches NaN
  if (!(height >= 1)) height = 1;
  double scale = std::min({1.0, kMaxMetafileSide / width, kMaxMetafileSide / height});
  const double area = width * scale * height * scale;
  if (area > static_cast<double>(maxPixels)) {
    scale *= std::sqrt(static_cast<double>(maxPixels) / area);
  }
  // Rounded at natural size; rounded down when shrunk, so the limits hold.
  const double bias = scale < 1 ? 0.0 : 0.5;
  const auto side = [&](double length) {
    return static_cast<int>(
        std::clamp(std::floor(length * scale + bias), 1.0, static_cast<double>(kMaxMetafileSide)));
  };
  MetafileSize size{side(width), side(height)};
  // Floating-point error may still step over the area limit by a row or column.
  while (std::int64_t{size.width} * size.height > maxPixels) {
    if (size.width >= size.height)
      --size.width;
    else
      --size.height;
  }
  return size;
}

}  // namespace

std::int64_t metafilePixelLimit(std::size_t dataBytes) {
  return std::min(kMaxMetafilePixels,
                  pixelsBackedByData(dataBytes, kMetafilePixelsPerByte, kPixelsWithoutData));
}

MetafileSize metafileNaturalSize(double width, double height) {
  return withinLimits(width, height, kMaxMetafilePixels);
}

MetafileSize metafileRenderSize(MetafileSize natural, const DecodeOptions& options,
                                std::int64_t maxPixels) {
  maxPixels = std::clamp<std::int64_t>(maxPixels, 1, kMaxMetafilePixels);
  const CoverSize cover = options.coverFor(natural.width, natural.height);
  if (cover.width <= 0 || cover.height <= 0) {
    return withinLimits(natural.width, natural.height, maxPixels);
  }
  const double scale = std::max(static_cast<double>(cover.width) / natural.width,
                                static_cast<double>(cover.height) / natural.height);
  return withinLimits(std::ceil(natural.width * scale - 1e-9),
                      std::ceil(natural.height * scale - 1e-9), maxPixels);
}

}  // namespace glimmer
