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

// In a picture that is itself at least kStreamingAreaBytes, parts from this many bytes on are
// streamed too: the picture as a whole does not fit in the cache, so whoever reads it next (the
// window's presenter, the next frame) would not find them there either, and the read of every
// line before its write would take memory bandwidth from the frame's own loads (the two halves
// of a 4K door zoom, 16 MB at most each, were 15 % faster streamed).
inline constexpr std::size_t kStreamingPartBytes = std::size_t{4} << 20;

// The stores for writing the whole of one area, row by row. Streaming stores are weakly ordered:
// the destructor fences them, so that whoever reads the pixels next, on any thread, sees them.
class AreaStores {
 public:
  explicit AreaStores(const Rect& area);
  // The same for an area of the picture whose bounds are pictureBounds.
  AreaStores(const Rect& area, const Rect& pictureBounds);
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
