#include "core/slideshow/pixels/band_painter.h"

#include <algorithm>
#include <vector>

namespace glimmer {

namespace {

Span clipped(Span span, int width) {
  return {std::max(span.begin, 0), std::min(span.end, width)};
}

void fillSpan(Pixel32* row, Span span, Pixel32 color) {
  if (span.begin < span.end) std::fill(row + span.begin, row + span.end, color);
}

// The runs of one row that later bands have already painted, sorted and merged.
class PaintedRuns {
 public:
  void clear() { runs_.clear(); }

  bool covers(int width) const {
    return runs_.size() == 1 && runs_.front().begin <= 0 && runs_.front().end >= width;
  }

  // Fills the parts of `span` no run holds yet, then records the span as painted.
  void paintUncovered(Pixel32* row, Span span, Pixel32 color) {
    if (span.begin >= span.end) return;
    int cursor = span.begin;
    for (const Span& run : runs_) {
      if (run.end <= cursor) continue;
      if (run.begin >= span.end) break;
      fillSpan(row, {cursor, std::min(run.begin, span.end)}, color);
      cursor = std::max(cursor, run.end);
      if (cursor >= span.end) break;
    }
    fillSpan(row, {cursor, span.end}, color);
    record(span);
  }

 private:
  void record(Span span) {
    runs_.insert(std::ranges::upper_bound(runs_, span.begin, {}, &Span::begin), span);
    std::size_t kept = 0;
    for (const Span& run : runs_) {
      if (kept > 0 && runs_[kept - 1].end >= run.begin) {
        runs_[kept - 1].end = std::max(runs_[kept - 1].end, run.end);
      } else {
        runs_[kept++] = run;
      }
    }
    runs_.resize(kept);
  }

  std::vector<Span> runs_;
};

}  // namespace

void paintBandsInOrder(Bitmap32& bitmap, int clipWidth, int clipHeight,
                       std::span<const Band> bands) {
  std::vector<Span> spans;
  for (const Band& band : bands) {
    const RowRange rows = rowRangeOf(band.shape);
    const int bottom = std::min(rows.bottom, clipHeight);
    const bool sameOnEveryRow = std::holds_alternative<BandRect>(band.shape);
    for (int y = std::max(rows.top, 0); y < bottom; ++y) {
      if (!sameOnEveryRow || y == std::max(rows.top, 0)) {
        spans.clear();
        appendRowSpans(band.shape, y, spans);
      }
      for (const Span& span : spans) fillSpan(bitmap.row(y), clipped(span, clipWidth), band.color);
    }
  }
}

void paintBandsLastOnTop(Bitmap32& bitmap, int clipWidth, int clipHeight,
                         std::span<const Band> bands) {
  std::vector<RowRange> rowRanges;
  rowRanges.reserve(bands.size());
  for (const Band& band : bands) rowRanges.push_back(rowRangeOf(band.shape));

  std::vector<Span> spans;
  PaintedRuns painted;
  for (int y = 0; y < clipHeight; ++y) {
    painted.clear();
    Pixel32* row = bitmap.row(y);
    for (std::size_t i = bands.size(); i-- > 0 && !painted.covers(clipWidth);) {
      if (y < rowRanges[i].top || y >= rowRanges[i].bottom) continue;
      spans.clear();
      appendRowSpans(bands[i].shape, y, spans);
      for (const Span& span : spans) {
        painted.paintUncovered(row, clipped(span, clipWidth), bands[i].color);
      }
    }
  }
}

}  // namespace glimmer
