#include "core/graphics/pixel_transfer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/graphics/pixel_rows.h"
#include "core/graphics/row_stores.h"

namespace glimmer {
namespace {

__extension__ typedef __int128 Wide;

constexpr int kFractionBits = 16;

// Source sampling along one axis for the destination pixels [first, last) of the window.
struct AxisMap {
  int first = 0;          // first destination coordinate that has a source
  int last = 0;           // one past the last one
  std::vector<int> near;  // nearest (or first linear tap) source index, per destination pixel
  std::vector<int> far;   // second linear tap
  std::vector<std::uint32_t> weight;  // weight of the second tap, 0..255
};

// Source coordinates (16.16 fixed point) of the centres of destination pixels d, d + 1, ...:
//   sourceStart + ((2 (d - destinationStart) + 1) sourceSize << 16) div (2 destinationSize).
// The numerator grows by the same amount from pixel to pixel, so quotient and remainder are
// carried forward rather than divided anew (a 128-bit division per pixel cost more than the
// stretch itself). Valid for d >= destinationStart, where the numerator is not negative.
class SourceCentres {
 public:
  SourceCentres(std::int64_t d, std::int64_t destinationStart, std::int64_t destinationSize,
                std::int64_t sourceStart, std::int64_t sourceSize)
      : start_(Wide{sourceStart} << kFractionBits), divisor_(Wide{2} * destinationSize) {
    const Wide numerator = (Wide{2} * (d - destinationStart) + 1) * sourceSize << kFractionBits;
    const Wide step = Wide{2} * sourceSize << kFractionBits;
    quotient_ = numerator / divisor_;
    remainder_ = numerator % divisor_;
    stepQuotient_ = step / divisor_;
    stepRemainder_ = step % divisor_;
  }

  std::int64_t current() const { return static_cast<std::int64_t>(start_ + quotient_); }

  void next() {
    quotient_ += stepQuotient_;
    remainder_ += stepRemainder_;
    if (remainder_ >= divisor_) {
      remainder_ -= divisor_;
      ++quotient_;
    }
  }

 private:
  Wide start_;
  Wide divisor_;
  Wide quotient_ = 0;
  Wide remainder_ = 0;
  Wide stepQuotient_ = 0;
  Wide stepRemainder_ = 0;
};

// windowStart >= destinationStart: the window is cut to the destination rectangle first.
AxisMap mapAxis(int windowStart, int windowEnd, int destinationStart, int destinationEnd,
                int sourceStart, int sourceEnd, int validStart, int validEnd, bool linear) {
  AxisMap map;
  const std::int64_t destinationSize = std::int64_t{destinationEnd} - destinationStart;
  const std::int64_t sourceSize = std::int64_t{sourceEnd} - sourceStart;
  const std::int64_t half = std::int64_t{1} << (kFractionBits - 1);
  map.first = windowEnd;
  map.last = windowEnd;
  const auto span = static_cast<std::size_t>(std::max(windowEnd - windowStart, 0));
  map.near.reserve(span);
  if (linear) {
    map.far.reserve(span);
    map.weight.reserve(span);
  }
  SourceCentres centres(windowStart, destinationStart, destinationSize, sourceStart, sourceSize);
  for (int d = windowStart; d < windowEnd; ++d, centres.next()) {
    const std::int64_t centre = centres.current();
    const std::int64_t nearest = centre >> kFractionBits;
    if (nearest < validStart || nearest >= validEnd) {
      if (map.first != windowEnd) break;  // the valid pixels form one run
      continue;
    }
    if (map.first == windowEnd) map.first = d;
    map.last = d + 1;
    if (!linear) {
      map.near.push_back(static_cast<int>(nearest));
      continue;
    }
    const std::int64_t tap = centre - half;
    const std::int64_t lower = tap >> kFractionBits;
    map.near.push_back(static_cast<int>(std::clamp<std::int64_t>(lower, validStart, validEnd - 1)));
    map.far.push_back(
        static_cast<int>(std::clamp<std::int64_t>(lower + 1, validStart, validEnd - 1)));
    map.weight.push_back(static_cast<std::uint32_t>((tap >> (kFractionBits - 8)) & 0xFF));
  }
  return map;
}

// How a nearest-pixel row map reads its source row: every pixel from one source pixel (a
// stretched line), a run of consecutive pixels (no horizontal stretch), or neither.
enum class RowPattern { Repeat, Run, Scattered };

RowPattern rowPatternOf(const std::vector<int>& near) {
  if (std::all_of(near.begin(), near.end(), [&](int index) { return index == near.front(); })) {
    return RowPattern::Repeat;
  }
  for (std::size_t i = 1; i < near.size(); ++i) {
    if (near[i] != near[i - 1] + 1) return RowPattern::Scattered;
  }
  return RowPattern::Run;
}

// Whether destination row r of the map takes the same source rows, with the same weight, as
// the row above it.
bool sameSourceAsRowAbove(const AxisMap& rows, std::size_t r, bool linear) {
  if (r == 0 || rows.near[r] != rows.near[r - 1]) return false;
  return !linear || (rows.far[r] == rows.far[r - 1] && rows.weight[r] == rows.weight[r - 1]);
}

void applyRow(Pixel32* destination, const Pixel32* source, std::size_t count,
              const TransferMode& mode) {
  if (mode.drawMode == DrawMode::Blend) {
    blendPixels(destination, source, count, mode.masterAlpha);
  } else {
    copyPixels(destination, source, count);
  }
}

void transferSameSize(Bitmap32& destination, const Rect& destinationRect, const Bitmap32& source,
                      const Rect& valid, const Rect& window, const TransferMode& mode,
                      Point shift) {
  // shift = source position minus destination position
  const auto moved = [](int value, int by) {
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{value} - by, INT32_MIN, INT32_MAX));
  };
  const Rect reachable{moved(valid.left, shift.x), moved(valid.top, shift.y),
                       moved(valid.right, shift.x), moved(valid.bottom, shift.y)};
  const Rect area = intersectRects(intersectRects(window, destinationRect), reachable);
  if (area.isEmpty()) return;
  const auto count = static_cast<std::size_t>(area.width());
  if (mode.drawMode == DrawMode::Opaque) {
    // A whole 4K frame copied row by row with the C library's copy reads every destination line
    // before writing it; streaming stores skip that read, which made 4K frames of the
    // effects that send the whole picture 2 to 9 % faster. The two bitmaps differ here
    // (transferRect snapshots a self-copy), so the rows cannot overlap.
    const AreaStores stores(area, destination.bounds());
    for (int y = area.top; y < area.bottom; ++y) {
      copyPixels(destination.row(y) + area.left, source.row(y + shift.y) + area.left + shift.x,
                 count, stores.rows());
    }
    return;
  }
  for (int y = area.top; y < area.bottom; ++y) {
    applyRow(destination.row(y) + area.left, source.row(y + shift.y) + area.left + shift.x, count,
             mode);
  }
}

void transferStretched(Bitmap32& destination, const Rect& destinationRect, const Bitmap32& source,
                       const Rect& sourceRect, const Rect& valid, const Rect& window,
                       const TransferMode& mode) {
  const bool linear = mode.filter == StretchFilter::Linear;
  const AxisMap columns =
      mapAxis(window.left, window.right, destinationRect.left, destinationRect.right,
              sourceRect.left, sourceRect.right, valid.left, valid.right, linear);
  const AxisMap rows =
      mapAxis(window.top, window.bottom, destinationRect.top, destinationRect.bottom,
              sourceRect.top, sourceRect.bottom, valid.top, valid.bottom, linear);
  if (columns.first >= columns.last || rows.first >= rows.last) return;
  const auto count = static_cast<std::size_t>(columns.last - columns.first);
  std::vector<Pixel32> line(count);
  std::vector<Pixel32> mixed;
  int spanStart = 0;
  int spanEnd = 0;
  const RowPattern pattern = linear ? RowPattern::Scattered : rowPatternOf(columns.near);
  if (linear) {
    spanStart = *std::min_element(columns.near.begin(), columns.near.end());
    spanEnd = *std::max_element(columns.far.begin(), columns.far.end()) + 1;
    mixed.resize(static_cast<std::size_t>(spanEnd - spanStart));
  }
  const AreaStores stores({columns.first, rows.first, columns.last, rows.last},
                          destination.bounds());
  for (int y = rows.first; y < rows.last; ++y) {
    const auto r = static_cast<std::size_t>(y - rows.first);
    Pixel32* out = destination.row(y) + columns.first;
    if (mode.drawMode == DrawMode::Opaque && sameSourceAsRowAbove(rows, r, linear)) {
      // An enlarged picture repeats rows: the row above is already what this one would become.
      // A streamed row above has left the cache, so the row is made again from what is still
      // there: the filtered line, or the source row.
      if (stores.rows() == RowStores::Cached) {
        copyPixels(out, destination.row(y - 1) + columns.first, count);
        continue;
      }
      if (linear) {
        copyPixels(out, line.data(), count);
        continue;
      }
    }
    if (!linear) {
      const Pixel32* in = source.row(rows.near[r]);
      if (mode.drawMode == DrawMode::Opaque) {
        // A stretched line fills, an unstretched row copies: both at memory speed.
        if (pattern == RowPattern::Repeat) {
          fillPixels(out, count, in[columns.near.front()], stores.rows());
        } else if (pattern == RowPattern::Run) {
          copyPixels(out, in + columns.near.front(), count);
        } else {
          // A part of a row (a door half) makes a new memory stream on every row, which the
          // hardware prefetcher picks up late: the next row's start is asked for meanwhile.
          if (r + 1 < rows.near.size()) {
            const char* next =
                reinterpret_cast<const char*>(source.row(rows.near[r + 1]) + columns.near.front());
            for (int ahead = 0; ahead < 32; ++ahead) __builtin_prefetch(next + 64 * ahead);
          }
          gatherPixels(out, in, static_cast<std::size_t>(source.width()), columns.near.data(),
                       count, stores.rows());
        }
        continue;
      }
      gatherPixels(line.data(), in, static_cast<std::size_t>(source.width()), columns.near.data(),
                   count);
    } else {
      const Pixel32* in = source.row(rows.near[r]) + spanStart;
      if (rows.weight[r] != 0 && rows.far[r] != rows.near[r]) {
        mixPixelRows(mixed.data(), in, source.row(rows.far[r]) + spanStart, mixed.size(),
                     rows.weight[r]);
        in = mixed.data();
      }
      for (std::size_t i = 0; i < count; ++i) {
        line[i] = mixPixels(in[columns.near[i] - spanStart], in[columns.far[i] - spanStart],
                            columns.weight[i]);
      }
    }
    applyRow(out, line.data(), count, mode);
  }
}

}  // namespace

TransferMode transferModeOf(const Bitmap32& source) {
  return {source.drawMode, source.masterAlpha, source.stretchFilter};
}

void transferRect(Bitmap32& destination, const Rect& destinationRect, const Bitmap32& source,
                  const Rect& sourceRect, const TransferMode& mode, const Rect& window) {
  if (destinationRect.isEmpty() || sourceRect.isEmpty()) return;
  if (mode.drawMode == DrawMode::Blend && mode.masterAlpha == 0) return;
  const Rect valid = intersectRects(sourceRect, source.bounds());
  const Rect area = intersectRects(intersectRects(window, destination.bounds()), destinationRect);
  if (valid.isEmpty() || area.isEmpty()) return;
  if (&source == &destination) {
    const Bitmap32 snapshot = source;
    transferRect(destination, destinationRect, snapshot, sourceRect, mode, window);
    return;
  }
  const std::int64_t destinationWidth = std::int64_t{destinationRect.right} - destinationRect.left;
  const std::int64_t destinationHeight = std::int64_t{destinationRect.bottom} - destinationRect.top;
  const std::int64_t sourceWidth = std::int64_t{sourceRect.right} - sourceRect.left;
  const std::int64_t sourceHeight = std::int64_t{sourceRect.bottom} - sourceRect.top;
  const std::int64_t shiftX = std::int64_t{sourceRect.left} - destinationRect.left;
  const std::int64_t shiftY = std::int64_t{sourceRect.top} - destinationRect.top;
  const bool sameSize = destinationWidth == sourceWidth && destinationHeight == sourceHeight;
  // A shift beyond the int range cannot bring any source pixel into the window.
  const bool shiftFits = shiftX > -(std::int64_t{1} << 31) && shiftX < (std::int64_t{1} << 31) &&
                         shiftY > -(std::int64_t{1} << 31) && shiftY < (std::int64_t{1} << 31);
  if (sameSize) {
    if (!shiftFits) return;
    transferSameSize(destination, destinationRect, source, valid, area, mode,
                     {static_cast<int>(shiftX), static_cast<int>(shiftY)});
    return;
  }
  transferStretched(destination, destinationRect, source, sourceRect, valid, area, mode);
}

}  // namespace glimmer
