#pragma once

#include <optional>

#include "core/graphics/region.h"

namespace glimmer {

// Ellipses 71 to 76 by sub-index 1 to 6: out, in, from the left, from the right, from above,
// from below.
inline constexpr int kEllipseCount = 6;

// The clipping region of frame i (counted from 0) for a W x H picture and n steps; none for the
// first frame of every effect but Ellipse In. The region may reach outside the picture.
std::optional<Region> MakeEllipseRegion(int subIndex, int i, int width, int height, int n);

// Whether frame i is the last one: past N / 1.5 frames for Ellipse Out and In, past 1.5 N for
// the others.
bool IsLastEllipseFrame(int subIndex, int i, int n);

}  // namespace glimmer
