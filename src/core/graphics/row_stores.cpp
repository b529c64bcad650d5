#include "core/graphics/row_stores.h"

#include <cstdint>

#include "core/graphics/bitmap32.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace glimmer {
namespace {

RowStores storesForArea(const Rect& area) {
#if defined(__SSE2__)
  if (area.isEmpty()) return RowStores::Cached;
  const std::int64_t bytes = (std::int64_t{area.right} - area.left) *
                             (std::int64_t{area.bottom} - area.top) * std::int64_t{sizeof(Pixel32)};
  return bytes >= static_cast<std::int64_t>(kStreamingAreaBytes) ? RowStores::Streaming
                                                                 : RowStores::Cached;
#else
  (void)area;
  return RowStores::Cached;
#endif
}

}  // namespace

AreaStores::AreaStores(const Rect& area) : rows_(storesForArea(area)) {}

AreaStores::~AreaStores() {
  if (rows_ == RowStores::Streaming) fenceStreamingStores();
}

void fenceStreamingStores() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

}  // namespace glimmer
