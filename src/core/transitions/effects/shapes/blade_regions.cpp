#include "core/transitions/effects/shapes/blade_regions.h"

#include "core/transitions/effects/shapes/triangle_region.h"

namespace glimmer {
namespace {

// Each blade runs from a corner to the centre and sweeps along the edge that leaves the corner
// clockwise.
Region propellerClockwise(const ShapeFrame& f) {
  const Point z = f.centre();
  const int sx = f.sx(), sy = f.sy();
  Region region = Tri({0, 0}, z, {sx, 0});
  region |= Tri({0, f.h}, z, {0, f.h - sy});
  region |= Tri({f.w, f.h}, z, {f.w - sx, f.h});
  region |= Tri({f.w, 0}, z, {f.w, sy});
  return region;
}

Region propellerCounterClockwise(const ShapeFrame& f) {
  const Point z = f.centre();
  const int sx = f.sx(), sy = f.sy();
  Region region = Tri({f.w, 0}, z, {f.w - sx, 0});
  region |= Tri({0, 0}, z, {0, sy});
  region |= Tri({0, f.h}, z, {sx, f.h});
  region |= Tri({f.w, f.h}, z, {f.w, f.h - sy});
  return region;
}

// Two wipers on the left and right edges whose tips run along the diagonal.
Region windowWasher(const ShapeFrame& f) {
  const int sx = f.sx(), sy = f.sy();
  Region region = Tri({0, 0}, {0, f.h}, {sx, f.h - sy});
  region |= Tri({f.w, f.h}, {f.w, 0}, {f.w - sx, sy});
  return region;
}

Region diamondOut(const ShapeFrame& f) {
  const Point z = f.centre();
  const int sx = f.sx(), sy = f.sy();
  const Point up{z.x, z.y - sy}, down{z.x, z.y + sy};
  const Point left{z.x - sx, z.y}, right{z.x + sx, z.y};
  Region region = Tri(z, up, left);
  region |= Tri(z, up, right);
  region |= Tri(z, down, right);
  region |= Tri(z, down, left);
  return region;
}

}  // namespace

bool isBladeEffect(int effect) {
  return effect == 81 || effect == 82 || effect == 86 || effect == 93;
}

Region bladeRegion(int effect, const ShapeFrame& frame) {
  switch (effect) {
    case 81:
      return propellerClockwise(frame);
    case 82:
      return propellerCounterClockwise(frame);
    case 86:
      return windowWasher(frame);
    case 93:
      return diamondOut(frame);
    default:
      return {};
  }
}

}  // namespace glimmer
