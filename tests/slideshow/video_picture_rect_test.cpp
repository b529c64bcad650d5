#include "core/slideshow/video_picture_rect.h"

#include <gtest/gtest.h>

namespace glimmer::test {
namespace {

// The panel already has the shape the item's code gives the video: the pictures fill it, a
// stretched item's video stretched with it.
TEST(VideoPictureRect, TheVideoFillsItsPanel) {
  struct Case {
    const char* name;
    int videoWidth, videoHeight, panelWidth, panelHeight;
    Rect expected;
  };
  for (const Case& c : {
           Case{"SameAspect", 320, 240, 641, 481, {0, 0, 641, 481}},
           Case{"WideOnAStretchedPanel", 1920, 1080, 1024, 768, {0, 0, 1024, 768}},
           Case{"TallOnAStretchedPanel", 480, 640, 1024, 768, {0, 0, 1024, 768}},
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
