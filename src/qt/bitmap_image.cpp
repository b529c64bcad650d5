#include "qt/bitmap_image.h"

#include <algorithm>

namespace glimmer {
namespace {

constexpr Pixel32 OpaqueAlpha = 0xFF000000u;

}  // namespace

QImage imageViewOf(Bitmap32& bitmap) {
  if (bitmap.empty()) return {};
  auto* bits = reinterpret_cast<uchar*>(bitmap.pixels().data());
  const auto bytesPerLine = static_cast<qsizetype>(bitmap.width()) * 4;
  return QImage(bits, bitmap.width(), bitmap.height(), bytesPerLine, QImage::Format_RGB32);
}

void copyImageOnto(const QImage& image, Bitmap32& bitmap) {
  const QImage source = image.convertToFormat(QImage::Format_RGB32);
  const int width = std::min(source.width(), bitmap.width());
  const int height = std::min(source.height(), bitmap.height());
  for (int y = 0; y < height; ++y) {
    const auto* from = reinterpret_cast<const Pixel32*>(source.constScanLine(y));
    Pixel32* to = bitmap.row(y);
    for (int x = 0; x < width; ++x) to[x] = from[x] | OpaqueAlpha;
  }
}

}  // namespace glimmer
