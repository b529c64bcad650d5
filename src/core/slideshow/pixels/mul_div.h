#pragma once

#include <cstdint>
#include <limits>

namespace glimmer {

// p * q / d through a 64-bit intermediate, rounded to the nearest integer with halves away from
// zero. A zero divisor, or a quotient that does not fit 32 bits, gives -1: callers such as the
// gradient bands rely on that value rather than on a trap.
constexpr std::int32_t MulDiv(std::int32_t p, std::int32_t q, std::int32_t d) {
  if (d == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(p) * q;
  std::int64_t quotient = product / d;
  const std::int64_t remainder = product % d;
  const std::int64_t absRemainder = remainder < 0 ? -remainder : remainder;
  const std::int64_t absDivisor = d < 0 ? -static_cast<std::int64_t>(d) : d;
  if (2 * absRemainder >= absDivisor) quotient += ((product < 0) == (d < 0)) ? 1 : -1;
  if (quotient > std::numeric_limits<std::int32_t>::max() ||
      quotient < std::numeric_limits<std::int32_t>::min()) {
    return -1;
  }
  return static_cast<std::int32_t>(quotient);
}

}  // namespace glimmer
