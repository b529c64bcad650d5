#pragma once

#include <cstddef>
#include <cstdint>

#include "core/pictures/decode_options.h"

namespace glimmer {

// Largest picture a metafile is drawn into: drawing time and memory grow with the area, and no
// screen needs more. Each side also stays within what the 2D renderer accepts.
inline constexpr std::int64_t kMaxMetafilePixels = std::int64_t{1} << 25;
inline constexpr int kMaxMetafileSide = 16384;

// A drawing has no pixels of its own and one record can fill any area, so what a metafile may
// cost is bounded by its length instead: a screen's worth of pixels (kPixelsWithoutData) and this
// many more for each byte of the file.
inline constexpr std::int64_t kMetafilePixelsPerByte = 1024;

// The largest area a metafile of `dataBytes` bytes is drawn at, within kMaxMetafilePixels.
std::int64_t metafilePixelLimit(std::size_t dataBytes);

struct MetafileSize {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const MetafileSize&) const = default;
};

// The natural size of a metafile whose header states width x height pixels: rounded, at least
// 1 x 1, shrunk with its aspect kept to the limits above.
MetafileSize metafileNaturalSize(double width, double height);

// The size to draw a metafile of the given natural size at. A vector picture has no pixels of its
// own, so it is drawn as large as the caller is going to show it: the smallest size of its
// aspect that covers the size the options ask to cover (so it stays sharp whichever way the
// caller fits or stretches it), or the natural size when none is asked for; always within the
// limits above and within `maxPixels` (metafilePixelLimit of the file's length).
MetafileSize metafileRenderSize(MetafileSize natural, const DecodeOptions& options,
                                std::int64_t maxPixels = kMaxMetafilePixels);

}  // namespace glimmer
