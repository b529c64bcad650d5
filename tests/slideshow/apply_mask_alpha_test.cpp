/*
 * Checks that ApplyMaskAlpha takes the target's alpha from the blue byte of the mask, stretched to
 * the target's size, and keeps the colours; a null mask and an empty one have different effects.
 */
#include "core/slideshow/apply_mask_alpha.h"

#include <gtest/gtest.h>

#include "slideshow/bitmap_fixtures.h"

namespace glimmer {
namespace {

TEST(ApplyMaskAlpha, TheStretchedMasksBlueByteBecomesTheAlpha) {
  Bitmap32 target = test::filled(4, 2, 0xFF112233);
  // Nearest filter: each mask pixel covers 2 x 2 target pixels.
  const Bitmap32 mask = test::bitmapOf({{0x00123456, 0xFFFFFF00}});
  // The blue bytes are 0x56 and 0x00; the mask's own alpha, 0x00 and 0xFF, must not matter.
  ApplyMaskAlpha(target, &mask);
  EXPECT_EQ(test::pixelsOf(target),
            (std::vector<Pixel32>{0x56112233, 0x56112233, 0x00112233, 0x00112233,  //
                                  0x56112233, 0x56112233, 0x00112233, 0x00112233}));
}

TEST(ApplyMaskAlpha, NoMaskChangesNothingAndAnEmptyMaskHidesAll) {
  Bitmap32 target = test::filled(3, 3, 0xFF445566);
  ApplyMaskAlpha(target, nullptr);
  EXPECT_EQ(test::pixelsOf(target), std::vector<Pixel32>(9, 0xFF445566));
  const Bitmap32 empty;
  ApplyMaskAlpha(target, &empty);
  EXPECT_EQ(test::pixelsOf(target), std::vector<Pixel32>(9, 0x00445566));
}

}  // namespace
}  // namespace glimmer
