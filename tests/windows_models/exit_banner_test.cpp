// The exit banner window's place and clicks.
#include "core/windows/exit_banner.h"

#include <gtest/gtest.h>

namespace glimmer {
namespace {

// Checks the exit banner's placing as plain numbers and its clicks as an ordered list of steps.
// This recorder serves as both services of the clicks object: openUrl appends to steps, and so
// does the close callback that the test installs. With one shared list, a link opened after the
// closing fails just as a link not opened does.
struct OpenedLinks : Shell, SaverEvents {
  void openUrl(const std::string& url) override { steps.push_back("open " + url); }
  void startProgram(const std::filesystem::path&, const std::vector<std::string>&) override {}
  std::vector<std::string> steps;
};

TEST(ExitBannerGeometry, CentredAndSizedToThePictureWithTheCloseMarkAtItsCorner) {
  struct Case {
    Size picture;
    Size screen;
    Rect window;
    Rect closeMark;
  };
  // The window is centred and never shrunk: 800 on 1024 starts at (1024 - 800) / 2 = 112, and 1600
  // on 1024 starts at -288, off the screen. The close mark runs from width - 30 to width - 9, so a
  // picture 10 wide puts it at -20 to 1.
  const Case cases[] = {
      {{800, 600}, {1024, 768}, {112, 84, 912, 684}, {770, 8, 791, 29}},
      {{342, 292}, {1280, 800}, {469, 254, 811, 546}, {312, 8, 333, 29}},
      {{1600, 1000}, {1024, 768}, {-288, -116, 1312, 884}, {1570, 8, 1591, 29}},
      {{1025, 769}, {1024, 768}, {0, 0, 1025, 769}, {995, 8, 1016, 29}},  // -1 div 2 is 0
      {{10, 10}, {1024, 768}, {507, 379, 517, 389}, {-20, 8, 1, 29}},
  };
  for (const Case& c : cases) {
    const ExitBannerGeometry geometry = exitBannerGeometry(c.picture, c.screen);
    EXPECT_EQ(geometry.window, c.window) << c.picture.width << "x" << c.picture.height;
    EXPECT_EQ(geometry.closeMark, c.closeMark) << c.picture.width << "x" << c.picture.height;
    EXPECT_EQ(c.picture.width - geometry.closeMark.right, 9);
  }
}

TEST(ExitBannerClicks, ThePictureOpensTheLinkThenClosesTheCloseMarkOnlyCloses) {
  struct Case {
    const char* link;
    bool onPicture;
    std::vector<std::string> steps;
    bool hand;
  };
  // The hand cursor depends only on the link being non-empty. The javascript link therefore still
  // shows the hand, although its click opens nothing and just closes.
  const Case cases[] = {
      {"http://example.com/offer", true, {"open http://example.com/offer", "close"}, true},
      {"http://example.com/offer", false, {"close"}, true},
      {"", true, {"close"}, false},
      {"javascript:alert(1)", true, {"close"}, true},
  };
  for (const Case& c : cases) {
    OpenedLinks links;
    ExitBannerClicks clicks(links, links, c.link);
    // The callback must be in place before the click, or the closing would not be recorded.
    clicks.setCloseWindow([&] { links.steps.push_back("close"); });
    c.onPicture ? clicks.imgBannerClick() : clicks.CloseClick();
    EXPECT_EQ(links.steps, c.steps) << c.link << (c.onPicture ? " picture" : " close mark");
    EXPECT_EQ(clicks.handCursor(), c.hand);
  }
}

}  // namespace
}  // namespace glimmer
