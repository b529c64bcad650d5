#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace glimmer {

// The effect geometry is computed in doubles but lands on whole pixels. Every conversion
// saturates at the int range (NaN gives 0) so that a huge picture or a tiny step count can only
// produce far-away rectangles, never undefined behaviour.
constexpr int saturateToInt(double value) {
  if (!(value == value)) return 0;
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  return static_cast<int>(value);
}

constexpr int saturateToInt(std::int64_t value) {
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

// rnd: nearest integer, halves to the even one (the default rounding mode of std::nearbyint).
inline int rnd(double value) {
  return saturateToInt(std::nearbyint(value));
}

inline int ceilToInt(double value) {
  return saturateToInt(std::ceil(value));
}

}  // namespace glimmer
