#include "core/graphics/region.h"

#include <pixman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

#include "core/graphics/region_scan.h"

namespace glimmer {

struct Region::Impl {
  pixman_region32_t region;
  Impl() { pixman_region32_init(&region); }
  ~Impl() { pixman_region32_fini(&region); }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
};

namespace {

void check(pixman_bool_t ok) {
  if (!ok) throw std::bad_alloc();
}

// Operations on a moved-from region see it as empty.
const pixman_region32_t* emptyRegion() {
  static const pixman_region32_t empty = [] {
    pixman_region32_t region;
    pixman_region32_init(&region);
    return region;
  }();
  return &empty;
}

int clampToPlane(int value) {
  return std::clamp(value, -Region::kRegionExtent, Region::kRegionExtent);
}

bool withinPlane(const Rect& box) {
  return box.left >= -Region::kRegionExtent && box.top >= -Region::kRegionExtent &&
         box.right <= Region::kRegionExtent && box.bottom <= Region::kRegionExtent;
}

Rect ordered(const Rect& rect) {
  return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
          std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
}

}  // namespace

Region::Region() : impl_(std::make_unique<Impl>()) {}

Region::~Region() = default;

Region::Region(const Region& other) : Region() {
  *this = other;
}

Region& Region::operator=(const Region& other) {
  if (this == &other) return *this;
  if (!impl_) impl_ = std::make_unique<Impl>();
  check(pixman_region32_copy(&impl_->region, other.impl_ ? &other.impl_->region : emptyRegion()));
  return *this;
}

Region::Region(Region&& other) noexcept = default;
Region& Region::operator=(Region&& other) noexcept = default;

Region::Region(const std::vector<Rect>& rects) : Region() {
  std::vector<pixman_box32_t> boxes;
  boxes.reserve(rects.size());
  for (const Rect& rect : rects) {
    boxes.push_back({clampToPlane(rect.left), clampToPlane(rect.top), clampToPlane(rect.right),
                     clampToPlane(rect.bottom)});
  }
  pixman_region32_fini(&impl_->region);
  pixman_region32_init(&impl_->region);
  if (boxes.empty()) return;
  check(pixman_region32_init_rects(&impl_->region, boxes.data(), static_cast<int>(boxes.size())));
}

Region Region::rectangle(const Rect& rect) {
  return Region(std::vector<Rect>{ordered(rect)});
}

Region Region::roundRect(const Rect& rect, int cornerWidth, int cornerHeight) {
  return Region(scanRoundRect(ordered(rect), std::abs(std::int64_t{cornerWidth}),
                              std::abs(std::int64_t{cornerHeight})));
}

Region Region::ellipse(const Rect& rect) {
  const Rect box = ordered(rect);
  return Region(
      scanRoundRect(box, std::int64_t{box.right} - box.left, std::int64_t{box.bottom} - box.top));
}

Region Region::polygon(std::span<const Point> points, PolygonFillMode mode) {
  return Region(scanPolygon(points, mode));
}

bool Region::isEmpty() const {
  return !pixman_region32_not_empty(impl_ ? &impl_->region : emptyRegion());
}

Rect Region::boundingBox() const {
  if (isEmpty()) return {};
  const pixman_box32_t* box = pixman_region32_extents(&impl_->region);
  return {box->x1, box->y1, box->x2, box->y2};
}

bool Region::contains(Point point) const {
  return pixman_region32_contains_point(impl_ ? &impl_->region : emptyRegion(), point.x, point.y,
                                        nullptr);
}

std::vector<Rect> Region::rects() const {
  int count = 0;
  const pixman_box32_t* boxes =
      pixman_region32_rectangles(impl_ ? &impl_->region : emptyRegion(), &count);
  std::vector<Rect> result;
  result.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    result.push_back({boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
  }
  return result;
}

void Region::offset(int dx, int dy) {
  if (!impl_) impl_ = std::make_unique<Impl>();
  // Beyond twice the plane every pixel leaves it; clamping keeps the coordinates in range.
  const int limit = 2 * kRegionExtent;
  pixman_region32_translate(&impl_->region, std::clamp(dx, -limit, limit),
                            std::clamp(dy, -limit, limit));
  // Cutting a region that stayed inside the plane changes nothing; a shape effect moves dozens
  // of regions of a thousand rectangles each per frame, and the cut copied every one of them.
  if (!withinPlane(boundingBox())) {
    *this &= rectangle({-kRegionExtent, -kRegionExtent, kRegionExtent, kRegionExtent});
  }
}

Region& Region::operator|=(const Region& other) {
  if (!impl_) impl_ = std::make_unique<Impl>();
  check(pixman_region32_union(&impl_->region, &impl_->region,
                              other.impl_ ? &other.impl_->region : emptyRegion()));
  return *this;
}

Region& Region::operator&=(const Region& other) {
  if (!impl_) impl_ = std::make_unique<Impl>();
  check(pixman_region32_intersect(&impl_->region, &impl_->region,
                                  other.impl_ ? &other.impl_->region : emptyRegion()));
  return *this;
}

Region& Region::operator-=(const Region& other) {
  if (!impl_) impl_ = std::make_unique<Impl>();
  check(pixman_region32_subtract(&impl_->region, &impl_->region,
                                 other.impl_ ? &other.impl_->region : emptyRegion()));
  return *this;
}

Region& Region::operator^=(const Region& other) {
  Region otherOnly = other;
  otherOnly -= *this;
  *this -= other;
  return *this |= otherOnly;
}

bool Region::operator==(const Region& other) const {
  if (isEmpty() || other.isEmpty()) return isEmpty() == other.isEmpty();
  return pixman_region32_equal(impl_ ? &impl_->region : emptyRegion(),
                               other.impl_ ? &other.impl_->region : emptyRegion());
}

}  // namespace glimmer
