#include "core/graphics/row_stores.h"

#include <cstdint>

#include "core/graphics/bitmap32.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace glimmer {
namespace {

std::int64_t bytesOf(const Rect& area) {
  if (area.isEmpty()) return 0;
  return (std::int64_t{area.right} - area.left) * (std::int64_t{area.bottom} - area.top) *
         std::int64_t{sizeof(Pixel32)};
}

RowStores storesFor(std::int64_t areaBytes, std::int64_t pictureBytes) {
#if defined(__SSE2__)
  const auto streaming = static_cast<std::int64_t>(kStreamingAreaBytes);
  const bool large = areaBytes >= streaming;
  const bool largePartOfLargePicture =
      pictureBytes >= streaming && areaBytes >= static_cast<std::int64_t>(kStreamingPartBytes);
  return large || largePartOfLargePicture ? RowStores::Streaming : RowStores::Cached;
#else
  (void)areaBytes;
  (void)pictureBytes;
  return RowStores::Cached;
#endif
}

}  // namespace

AreaStores::AreaStores(const Rect& area) : rows_(storesFor(bytesOf(area), 0)) {}

AreaStores::AreaStores(const Rect& area, const Rect& pictureBounds)
    : rows_(storesFor(bytesOf(area), bytesOf(pictureBounds))) {}

AreaStores::~AreaStores() {
  if (rows_ == RowStores::Streaming) fenceStreamingStores();
}

void fenceStreamingStores() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

}  // namespace glimmer
