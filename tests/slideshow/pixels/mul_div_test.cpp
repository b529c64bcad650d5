#include "core/slideshow/pixels/mul_div.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace glimmer {
namespace {

struct MulDivCase {
  std::int32_t p, q, d, expected;
};

TEST(MulDiv, RoundsHalvesAwayFromZeroThroughA64BitProduct) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const MulDivCase cases[] = {
      {1, 800, 256, 3},          // 3.125
      {2, 800, 256, 6},          // 6.25
      {3, 800, 256, 9},          // 9.375
      {4, 800, 256, 13},         // 12.5 rounds up
      {128, 255, 255, 128},      // exact
      {1, -255, 255, -1},        // exact negative
      {1, 1, 2, 1},              // 0.5
      {-1, 1, 2, -1},            // -0.5 away from zero
      {1, -3, 2, -2},            // -1.5
      {-3, 1, -2, 2},            // 1.5 with a negative divisor
      {5, 1, 4, 1},              // 1.25
      {7, 1, 4, 2},              // 1.75
      {kMax, kMax, kMax, kMax},  // the product needs 62 bits
      {0, 7, 3, 0},
  };
  for (const MulDivCase& c : cases) {
    EXPECT_EQ(MulDiv(c.p, c.q, c.d), c.expected) << c.p << " * " << c.q << " / " << c.d;
  }
}

TEST(MulDiv, ZeroDivisorAndOverflowGiveMinusOne) {
  EXPECT_EQ(MulDiv(5, 3, 0), -1);
  EXPECT_EQ(MulDiv(0, 0, 0), -1);
  EXPECT_EQ(MulDiv(std::numeric_limits<std::int32_t>::max(), 2, 1), -1);
  EXPECT_EQ(MulDiv(std::numeric_limits<std::int32_t>::min(), -1, 1), -1);
  EXPECT_EQ(MulDiv(std::numeric_limits<std::int32_t>::min(), 1, 1),
            std::numeric_limits<std::int32_t>::min());
}

}  // namespace
}  // namespace glimmer
