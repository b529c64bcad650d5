/*
 * Checks how a stretch code, a screen size and a picture size become a rectangle, and which of two
 * codes applies to an item. The table rows all pass through one parameterized test that compares
 * whole rectangles. Randomness is handed to PlaceItem as a function, so the tests swap in one that
 * gives its largest value, one that records its ranges and one that fails when called. This shows
 * both where a picture lands and what was drawn to get there.
 */
#include "core/slideshow/item_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace glimmer::test {
namespace {

// Rectangles are left, top, right, bottom, with right and bottom one past the last pixel: {128, 0,
// 896, 768} is 768 pixels wide.
struct PlacementCase {
  const char* name;
  std::int32_t code;
  int screenWidth, screenHeight, pictureWidth, pictureHeight;
  Rect expected;
};

class PlaceItemTest : public testing::TestWithParam<PlacementCase> {};

// Random(n) answers its largest value, so every random offset is visible in the result.
int largestRandom(int n) {
  // For n = 0 this gives -1, so the screen-sized row of code 3, which expects 0, also shows that
  // an empty range is not drawn from.
  return n - 1;
}

TEST_P(PlaceItemTest, GivesTheRectangleOfTheCode) {
  const PlacementCase& c = GetParam();
  const ItemPlacement placement = PlaceItem(c.code, c.screenWidth, c.screenHeight, c.pictureWidth,
                                            c.pictureHeight, largestRandom);
  ASSERT_TRUE(placement.placed);
  EXPECT_EQ(placement.rect, c.expected);
}

// Two kinds of row are worth tracing. With code 3 a 100-pixel picture on a 1024-pixel screen has
// 924 to spare, so the largest draw is 923; a picture 100 pixels too wide starts at -99, the
// negated largest draw from 100. In FitTruncates, 101 / 2 = 50 and 33 / 2 = 16 give 50 - 16 = 34
// and 50 + 16 = 66.
INSTANTIATE_TEST_SUITE_P(
    Codes, PlaceItemTest,
    testing::Values(
        PlacementCase{"FitTallerAspect", 0, 1024, 768, 800, 800, {128, 0, 896, 768}},
        PlacementCase{"FitWiderAspect", 0, 1024, 768, 2048, 1024, {0, 128, 1024, 640}},
        // Equal ratios take the second branch.
        PlacementCase{"FitSameAspect", 0, 1024, 768, 512, 384, {0, 0, 1024, 768}},
        // Truncating and centring by halves leaves the odd pixel out (FitRect would not).
        PlacementCase{"FitTruncates", 0, 101, 50, 33, 50, {34, 0, 66, 50}},
        PlacementCase{"StretchDistorts", 1, 1024, 768, 10, 300, {0, 0, 1024, 768}},
        PlacementCase{"NaturalCentred", 2, 1024, 768, 100, 50, {462, 359, 562, 409}},
        PlacementCase{"NaturalCentredOverhangs", 2, 1024, 768, 2048, 1024, {-512, -128, 1536, 896}},
        PlacementCase{"NaturalRandomInside", 3, 1024, 768, 100, 50, {923, 717, 1023, 767}},
        PlacementCase{"NaturalRandomScreenSized", 3, 1024, 768, 1024, 768, {0, 0, 1024, 768}},
        PlacementCase{"NaturalRandomLarger", 3, 1024, 768, 1124, 868, {-99, -99, 1025, 769}},
        PlacementCase{"ShrinkSmallCentred", 4, 1024, 768, 100, 50, {462, 359, 562, 409}},
        PlacementCase{"ShrinkLargeFits", 4, 1024, 768, 2048, 1024, {0, 128, 1024, 640}},
        PlacementCase{"ShrinkSmallRandom", 5, 1024, 768, 100, 50, {923, 717, 1023, 767}},
        PlacementCase{"ShrinkLargeFitsAtRandom", 5, 1024, 768, 2048, 1024, {0, 255, 1024, 767}},
        PlacementCase{"OtherFitsAtRandom", 9, 1024, 768, 800, 800, {255, 0, 1023, 768}},
        PlacementCase{"NegativeFitsAtRandom", -7, 1024, 768, 2048, 1024, {0, 255, 1024, 767}}),
    [](const testing::TestParamInfo<PlacementCase>& caseInfo) {
      // GoogleTest makes this part of the test's name, so names in the table must be unique and
      // free of spaces and punctuation.
      return std::string(caseInfo.param.name);
    });

TEST(PlaceItem, RandomOffsetsAskForTwiceTheFreeMargin) {
  std::vector<int> asked;
  const auto recording = [&asked](int n) {
    asked.push_back(n);
    return 0;
  };
  // FitRect gives (112, 0, 912, 800): the picture may start anywhere in [0, 224).
  const ItemPlacement placement = PlaceItem(9, 1024, 800, 800, 800, recording);
  // One entry only: the top margin is 0, so nothing is asked for the vertical offset.
  EXPECT_EQ(asked, std::vector<int>{224});
  EXPECT_EQ(placement.rect, (Rect{0, 0, 800, 800}));
}

TEST(PlaceItem, NoScreenSpareAsksNothing) {
  const auto never = [](int) -> int {
    ADD_FAILURE() << "Random(0) is 0 without a draw";
    return 0;
  };
  EXPECT_EQ(PlaceItem(3, 64, 48, 64, 48, never).rect, (Rect{0, 0, 64, 48}));
}

TEST(PlaceItem, PicturesWithoutAreaCannotBePlaced) {
  // Code 1 is refused too, although filling the screen needs no picture ratio.
  for (const std::int32_t code : {0, 1, 2, 3, 4, 5, 6}) {
    EXPECT_FALSE(PlaceItem(code, 1024, 768, 0, 50, largestRandom).placed) << code;
    EXPECT_FALSE(PlaceItem(code, 1024, 768, 50, 0, largestRandom).placed) << code;
    EXPECT_FALSE(PlaceItem(code, 0, 768, 50, 50, largestRandom).placed) << code;
  }
}

// Only -1 falls back to the second argument. 0 is a real code, not an unset one, and 17 comes back
// as it is, without a range check.
TEST(EffectiveStretch, ItemCodeWinsUnlessMinusOne) {
  TItemRecord item;
  item.ItemStretch = -1;
  EXPECT_EQ(EffectiveStretch(item, 4), 4);
  item.ItemStretch = 0;
  EXPECT_EQ(EffectiveStretch(item, 4), 0);
  item.ItemStretch = 17;
  EXPECT_EQ(EffectiveStretch(item, 4), 17);
}

}  // namespace
}  // namespace glimmer::test
