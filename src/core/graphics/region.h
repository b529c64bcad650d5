#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/graphics/rect.h"

namespace glimmer {

// How a self-overlapping polygon is filled: Alternate is even-odd, Winding fills every point the
// outline winds around.
enum class PolygonFillMode { Alternate, Winding };

// A set of whole pixels in the plane, for clipping. Shapes follow the pixel-centre rules written
// down in docs/regions.md (right and bottom edges excluded). Coordinates are limited to the plane
// [-kRegionExtent, kRegionExtent) in both axes: a shape reaching beyond it is cut off there.
class Region {
 public:
  static constexpr int kRegionExtent = 1 << 18;

  Region();  // empty
  ~Region();
  Region(const Region& other);
  Region& operator=(const Region& other);
  Region(Region&& other) noexcept;
  Region& operator=(Region&& other) noexcept;

  // Swapped corners are put in order first, as the platform's region calls do.
  static Region rectangle(const Rect& rect);
  // The rectangle with corners rounded by an ellipse cornerWidth x cornerHeight; corner sizes
  // larger than the rectangle are reduced to it, so the largest rounding gives the ellipse.
  static Region roundRect(const Rect& rect, int cornerWidth, int cornerHeight);
  // The ellipse inscribed in rect.
  static Region ellipse(const Rect& rect);
  // The polygon through points, closed back to the first one.
  static Region polygon(std::span<const Point> points,
                        PolygonFillMode mode = PolygonFillMode::Alternate);

  bool isEmpty() const;
  // Smallest rectangle holding every pixel; (0, 0, 0, 0) for an empty region.
  Rect boundingBox() const;
  bool contains(Point point) const;
  // The region as disjoint rectangles, ordered by rows of bands, left to right within a band.
  std::vector<Rect> rects() const;
  void offset(int dx, int dy);

  Region& operator|=(const Region& other);  // union
  Region& operator&=(const Region& other);  // intersection
  Region& operator^=(const Region& other);  // symmetric difference
  Region& operator-=(const Region& other);  // difference

  friend Region operator|(Region a, const Region& b) { return a |= b; }
  friend Region operator&(Region a, const Region& b) { return a &= b; }
  friend Region operator^(Region a, const Region& b) { return a ^= b; }
  friend Region operator-(Region a, const Region& b) { return a -= b; }

  // Equal when both hold the same pixels.
  bool operator==(const Region& other) const;

 private:
  explicit Region(const std::vector<Rect>& rects);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace glimmer
