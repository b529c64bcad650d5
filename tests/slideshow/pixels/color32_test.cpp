#include "core/slideshow/pixels/color32.h"

#include <gtest/gtest.h>

namespace glimmer {
namespace {

struct ColorCase {
  ColorValue value;
  Pixel32 expected;
};

TEST(Color32, SwapsTheByteOrderAndMakesThePixelOpaque) {
  const ColorCase cases[] = {
      {0x000000FF, 0xFFFF0000},  // red
      {0x0000FF00, 0xFF00FF00},  // green
      {0x00FF0000, 0xFF0000FF},  // blue
      {0x00123456, 0xFF563412}, {0x00000000, 0xFF000000},
      {0x1FFFFFFF, 0xFFFFFFFF},  // the top byte of a plain value plays no part
  };
  for (const ColorCase& c : cases) {
    EXPECT_EQ(Color32(c.value), c.expected) << std::hex << c.value;
  }
}

TEST(Color32, NegativeValuesNameAClassicSystemColourByTheLowByte) {
  const ColorCase cases[] = {
      {static_cast<ColorValue>(0xFF00000F), 0xFFD4D0C8},  // button face
      {static_cast<ColorValue>(0xFF000005), 0xFFFFFFFF},  // window
      {static_cast<ColorValue>(0xFF000008), 0xFF000000},  // window text
      {static_cast<ColorValue>(0xFF000001), 0xFF3A6EA5},  // desktop
      {static_cast<ColorValue>(0xFF00000D), 0xFF0A246A},  // highlight
      {static_cast<ColorValue>(0x80000018), 0xFFFFFFE1},  // tooltip background; only the low byte
      {static_cast<ColorValue>(0xFF0000FF), 0xFF000000},  // no such system colour: black
  };
  for (const ColorCase& c : cases) {
    EXPECT_EQ(Color32(c.value), c.expected) << std::hex << c.value;
  }
}

}  // namespace
}  // namespace glimmer
