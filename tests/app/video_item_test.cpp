#include "core/app/window/video_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "core/platform/silent_media_player.h"
#include "support/idle_timers.h"

namespace glimmer {
namespace {

class RecordingPanel : public MoviePanel {
 public:
  void setBounds(int left, int top, int width, int height) override {
    bounds = {left, top, width, height};
  }
  void show() override {}
  void hide() override {}
  void setEnabled(bool) override {}
  PanelBounds bounds;
};

// A player that, like a streaming one, learns the video's size only after the start.
class LoadingPlayer : public SilentMediaPlayer {
 public:
  Rect displayRect() const override { return size; }
  void setDisplayRect(const Rect& rect) override { shownIn = rect; }
  void setDisplaySizeHandler(std::function<void()> handler) override {
    sizeKnown = std::move(handler);
  }

  void learnSize(Rect natural) {
    size = natural;
    sizeKnown();
  }

  Rect size;
  Rect shownIn;
  std::function<void()> sizeKnown;
};

class LoadingPlayers : public MediaPlayerFactory {
 public:
  std::unique_ptr<MediaPlayer> createPlayer(std::function<void()>) override {
    auto made = std::make_unique<LoadingPlayer>();
    player = made.get();
    return made;
  }
  LoadingPlayer* player = nullptr;
};

struct SizeCase {
  const char* name;
  std::int32_t sizeCode;
  PanelBounds beforeSize;
  PanelBounds afterSize;
};

class VideoSizeTest : public testing::TestWithParam<SizeCase> {};

// Screen 1024 x 768; the video turns out to be 800 x 600.
TEST_P(VideoSizeTest, PanelIsPlacedAgainForTheVideosOwnSize) {
  const SizeCase& c = GetParam();
  LoadingPlayers players;
  RecordingPanel panel;
  test::IdleTimers timers;
  VideoItem video(
      players, timers, panel, [](int) { return 0; }, [] {});
  video.start({"clip.avi", c.sizeCode, 3, false, 1024, 768});
  EXPECT_EQ(panel.bounds, c.beforeSize);

  players.player->learnSize({0, 0, 800, 600});
  EXPECT_EQ(panel.bounds, c.afterSize);
  EXPECT_EQ(players.player->shownIn, (Rect{0, 0, c.afterSize.width, c.afterSize.height}));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, VideoSizeTest,
    testing::Values(SizeCase{"FullScreen", 1, {0, 0, 1024, 768}, {0, 0, 1024, 768}},
                    SizeCase{"Centred", 2, {512, 384, 1, 1}, {112, 84, 801, 601}}),
    [](const testing::TestParamInfo<SizeCase>& caseInfo) {
      return std::string(caseInfo.param.name);
    });

TEST(VideoItem, ASizeLearntAfterTheVideoStoppedMovesNothing) {
  LoadingPlayers players;
  RecordingPanel panel;
  test::IdleTimers timers;
  VideoItem video(
      players, timers, panel, [](int) { return 0; }, [] {});
  video.start({"clip.avi", 2, 3, false, 1024, 768});
  video.stop();
  const PanelBounds stopped = panel.bounds;
  players.player->learnSize({0, 0, 800, 600});
  EXPECT_EQ(panel.bounds, stopped);
}

}  // namespace
}  // namespace glimmer
