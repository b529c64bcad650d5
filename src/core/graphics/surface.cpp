#include "core/graphics/surface.h"

#include <cstdint>
#include <vector>

#include "core/graphics/pixel_rows.h"
#include "core/graphics/pixel_transfer.h"

namespace glimmer {

void Surface::selectClip(const Region& region) {
  clip_ = region;
}

void Surface::intersectClip(const Region& region) {
  if (clip_) {
    *clip_ &= region;
  } else {
    clip_ = region & Region::rectangle(bitmap_->bounds());
  }
}

Rect Surface::clipBox() const {
  if (!clip_) return bitmap_->bounds();
  const Rect box = intersectRects(clip_->boundingBox(), bitmap_->bounds());
  return box.isEmpty() ? Rect{} : box;
}

std::vector<Rect> Surface::clipPieces(const Rect& area) const {
  const Rect reach = intersectRects(area, bitmap_->bounds());
  if (reach.isEmpty()) return {};
  if (!clip_) return {reach};
  // A clip that lies inside the area already is its own cut: the clip of a shape effect holds
  // thousands of rectangles, which the cut would copy once more.
  const Rect box = clip_->boundingBox();
  if (intersectRects(box, reach) == box) return clip_->rects();
  return (*clip_ & Region::rectangle(reach)).rects();
}

template <typename Operation>
void Surface::forEachClipRect(const Rect& area, Operation&& operation) {
  for (const Rect& piece : clipPieces(area)) operation(piece);
}

void Surface::fillRect(const Rect& rect, Pixel32 color) {
  forEachClipRect(rect, [&](const Rect& piece) {
    for (int y = piece.top; y < piece.bottom; ++y) {
      fillPixels(bitmap_->row(y) + piece.left, static_cast<std::size_t>(piece.width()), color);
    }
  });
}

void Surface::copyRect(const Rect& destinationRect, const Bitmap32& source,
                       const Rect& sourceRect) {
  if (&source == bitmap_) {  // one snapshot for all clip pieces, not one per piece
    const Bitmap32 snapshot = source;
    copyRect(destinationRect, snapshot, sourceRect);
    return;
  }
  forEachClipRect(destinationRect, [&](const Rect& piece) {
    transferRect(*bitmap_, destinationRect, source, sourceRect, TransferMode{}, piece);
  });
}

void Surface::draw(Point at, const Bitmap32& source) {
  if (std::int64_t{at.x} >= bitmap_->width() || std::int64_t{at.y} >= bitmap_->height() ||
      std::int64_t{at.x} + source.width() <= 0 || std::int64_t{at.y} + source.height() <= 0) {
    return;
  }
  drawStretched({at.x, at.y, at.x + source.width(), at.y + source.height()}, source,
                source.bounds());
}

void Surface::drawStretched(const Rect& destinationRect, const Bitmap32& source,
                            const Rect& sourceRect) {
  if (&source == bitmap_) {
    const Bitmap32 snapshot = source;
    drawStretched(destinationRect, snapshot, sourceRect);
    return;
  }
  forEachClipRect(destinationRect, [&](const Rect& piece) {
    transferRect(*bitmap_, destinationRect, source, sourceRect, transferModeOf(source), piece);
  });
}

}  // namespace glimmer
