#pragma once

#include <optional>
#include <vector>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"
#include "core/graphics/region.h"

namespace glimmer {

// The drawing surface of a bitmap: fills, copies and draws onto it pass through an optional
// clipping region. The surface refers to the bitmap, which must outlive it; the bitmap may be
// resized meanwhile (the clip always ends at the bitmap's current edges).
class Surface {
 public:
  explicit Surface(Bitmap32& bitmap) : bitmap_(&bitmap) {}

  Bitmap32& bitmap() const { return *bitmap_; }

  // Makes region the clip, replacing any clip there was.
  void selectClip(const Region& region);
  // Narrows the clip to its intersection with region (the whole surface when there was none).
  void intersectClip(const Region& region);
  void removeClip() { clip_.reset(); }
  bool hasClip() const { return clip_.has_value(); }
  // Bounding box of what can be drawn: the clip within the bitmap, or the whole bitmap.
  Rect clipBox() const;

  void fillRect(const Rect& rect, Pixel32 color);
  // The plain surface copy (opaque, nearest pixel when the sizes differ).
  void copyRect(const Rect& destinationRect, const Bitmap32& source, const Rect& sourceRect);
  // Draws honouring the source's draw mode, master alpha and stretch filter.
  void draw(Point at, const Bitmap32& source);
  void drawStretched(const Rect& destinationRect, const Bitmap32& source, const Rect& sourceRect);

 private:
  // The parts of area that the clip lets through, within the bitmap, as disjoint rectangles.
  std::vector<Rect> clipPieces(const Rect& area) const;
  template <typename Operation>
  void forEachClipRect(const Rect& area, Operation&& operation);

  Bitmap32* bitmap_;
  std::optional<Region> clip_;
};

}  // namespace glimmer
