#include "core/slideshow/video_picture_rect.h"

#include <gtest/gtest.h>

namespace glimmer::test {
namespace {

TEST(VideoPictureRect, KeepsTheVideosAspectCentredInThePanel) {
  struct Case {
    const char* name;
    int videoWidth, videoHeight, panelWidth, panelHeight;
    Rect expected;
  };
  for (const Case& c : {
           Case{"SameAspect", 320, 240, 641, 481, {0, 0, 641, 481}},
           // A wide video on a 4:3 panel: black above and below, the height truncated.
           Case{"Wide", 1920, 1080, 1024, 768, {0, 96, 1024, 672}},
           Case{"Tall", 480, 640, 1024, 768, {224, 0, 800, 768}},
           // 100 * 3 / 7 = 42.86 is truncated to 42, the odd pixel left over goes below.
           Case{"TruncatedSide", 7, 3, 100, 100, {0, 29, 100, 71}},
           Case{"UnknownSize", 0, 0, 1024, 768, {}},
           Case{"EmptyPanel", 320, 240, 0, 0, {}},
       }) {
    EXPECT_EQ(VideoPictureRect(c.videoWidth, c.videoHeight, c.panelWidth, c.panelHeight),
              c.expected)
        << c.name;
  }
}

}  // namespace
}  // namespace glimmer::test
