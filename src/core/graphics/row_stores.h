#pragma once

#include <cstddef>

#include "core/graphics/rect.h"

namespace glimmer {

// How a row kernel writes its pixels. An ordinary store first reads the destination's cache line
// from memory; a streaming store goes around the caches and writes the line whole. On a frame far
// larger than the last-level cache (a 4K frame is 33 MB) that read is a third of all the memory
// traffic of a copy; on a frame that fits in the cache, streaming only costs, since whoever reads
// the pixels next would have found them there.
enum class RowStores { Cached, Streaming };

// Areas from this many bytes on are written with streaming stores: a 4K frame (33 MB) is, a
// 1080p one (8 MB) is not, as it still fits in the last-level cache of today's processors.
inline constexpr std::size_t kStreamingAreaBytes = std::size_t{16} << 20;

// The stores for writing the whole of one area, row by row. Streaming stores are weakly ordered:
// the destructor fences them, so that whoever reads the pixels next, on any thread, sees them.
class AreaStores {
 public:
  explicit AreaStores(const Rect& area);
  ~AreaStores();
  AreaStores(const AreaStores&) = delete;
  AreaStores& operator=(const AreaStores&) = delete;

  RowStores rows() const { return rows_; }

 private:
  RowStores rows_;
};

// Orders every streaming store made so far before the stores that follow.
void fenceStreamingStores();

}  // namespace glimmer
