#include "core/slideshow/panel_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace glimmer::test {
namespace {

struct PanelCase {
  const char* name;
  std::int32_t code;
  int screenWidth, screenHeight;
  Rect movie;
  PanelBounds expected;
  // The ranges asked of Random, in order.
  std::vector<int> randomRanges;
};

class PlaceMoviePanelTest : public testing::TestWithParam<PanelCase> {};

TEST_P(PlaceMoviePanelTest, GivesTheBoundsOfTheCodeAndDrawsInOrder) {
  const PanelCase& c = GetParam();
  std::vector<int> asked;
  // Random(n) answers its largest value, so every random offset shows in the result.
  const auto largest = [&asked](int n) {
    asked.push_back(n);
    return n - 1;
  };
  EXPECT_EQ(PlaceMoviePanel(c.movie, c.code, c.screenWidth, c.screenHeight, largest), c.expected);
  EXPECT_EQ(asked, c.randomRanges);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PlaceMoviePanelTest,
    testing::Values(
        PanelCase{"FullScreen", 1, 1024, 768, {0, 0, 320, 240}, {0, 0, 1024, 768}, {}},
        // The panel's size counts the movie's last pixel, so a screen-sized movie overhangs by one.
        PanelCase{"FitScreenSized", 0, 1024, 768, {0, 0, 1023, 767}, {0, 0, 1025, 769}, {}},
        PanelCase{"CentredWorkedExample", 2, 1024, 768, {0, 0, 800, 600}, {112, 84, 801, 601}, {}},
        PanelCase{"CentredLikeCodeTwo", 4, 1024, 768, {0, 0, 800, 600}, {112, 84, 801, 601}, {}},
        // Code 2 shrinks a movie larger than the screen (a still picture would not be).
        PanelCase{
            "CentredTooLargeIsFitted", 2, 1024, 768, {0, 0, 2047, 1023}, {0, 128, 1025, 513}, {}},
        // Exactly as wide as the screen: not shrunk, and Random of an empty range starts at 0.
        PanelCase{
            "RandomAsWideAsTheScreen", 3, 1024, 768, {0, 0, 1024, 500}, {0, 266, 1025, 501}, {267}},
        PanelCase{"RandomSmallDrawsTopThenLeft",
                  5,
                  1024,
                  768,
                  {0, 0, 100, 50},
                  {922, 716, 101, 51},
                  {717, 923}},
        PanelCase{"RandomTooLargeIsFittedAndDrawsLeftThenTop",
                  3,
                  1024,
                  768,
                  {0, 0, 2048, 1024},
                  {0, 255, 1024, 512},
                  {256}},
        PanelCase{"RandomTooTallDrawsLeftThenTop",
                  7,
                  1024,
                  768,
                  {0, 0, 512, 1536},
                  {767, 0, 256, 768},
                  {768}}),
    [](const testing::TestParamInfo<PanelCase>& caseInfo) {
      return std::string(caseInfo.param.name);
    });

}  // namespace
}  // namespace glimmer::test
