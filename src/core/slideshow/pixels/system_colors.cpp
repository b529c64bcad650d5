#include "core/slideshow/pixels/system_colors.h"

#include <array>

namespace glimmer {

namespace {

struct SystemColor {
  std::uint8_t red, green, blue;
};

// Index order of the system colour numbers (scroll bar = 0 ... menu bar = 30), classic scheme.
constexpr std::array<SystemColor, 31> kClassicScheme{{
    {212, 208, 200},  //  0 scroll bar
    {58, 110, 165},   //  1 desktop
    {10, 36, 106},    //  2 active caption
    {128, 128, 128},  //  3 inactive caption
    {212, 208, 200},  //  4 menu
    {255, 255, 255},  //  5 window
    {0, 0, 0},        //  6 window frame
    {0, 0, 0},        //  7 menu text
    {0, 0, 0},        //  8 window text
    {255, 255, 255},  //  9 caption text
    {212, 208, 200},  // 10 active border
    {212, 208, 200},  // 11 inactive border
    {128, 128, 128},  // 12 application workspace
    {10, 36, 106},    // 13 highlight
    {255, 255, 255},  // 14 highlight text
    {212, 208, 200},  // 15 button face
    {128, 128, 128},  // 16 button shadow
    {128, 128, 128},  // 17 grey text
    {0, 0, 0},        // 18 button text
    {212, 208, 200},  // 19 inactive caption text
    {255, 255, 255},  // 20 button highlight
    {64, 64, 64},     // 21 button dark shadow
    {212, 208, 200},  // 22 button light
    {0, 0, 0},        // 23 tooltip text
    {255, 255, 225},  // 24 tooltip background
    {181, 181, 181},  // 25 alternate button face
    {0, 0, 128},      // 26 hot-tracking
    {166, 202, 240},  // 27 active caption gradient
    {192, 192, 192},  // 28 inactive caption gradient
    {10, 36, 106},    // 29 menu highlight
    {212, 208, 200},  // 30 menu bar
}};

}  // namespace

ColorValue SystemColorValue(int index) {
  if (index < 0 || index >= static_cast<int>(kClassicScheme.size())) return 0;
  const SystemColor& color = kClassicScheme[static_cast<std::size_t>(index)];
  return colorValueOf(color.red, color.green, color.blue);
}

}  // namespace glimmer
