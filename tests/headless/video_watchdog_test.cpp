#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/window/video_item.h"
#include "core/platform/silent_media_player.h"
#include "core/platform/virtual_tick_clock.h"
#include "headless/virtual_timers.h"

namespace glimmer {
namespace {

class QuietPanel : public MoviePanel {
 public:
  void setBounds(int, int, int, int) override {}
  void show() override { visible = true; }
  void hide() override { visible = false; }
  void setEnabled(bool) override {}
  bool visible = false;
};

// A player whose position follows a script of the virtual time: what a decoder reports while it
// plays, stands still or hangs.
class ScriptedPlayer : public SilentMediaPlayer {
 public:
  ScriptedPlayer(VirtualTickClock& clock,
                 std::function<std::optional<std::int64_t>(std::uint64_t)> position)
      : clock_(clock), position_(std::move(position)) {}
  void close() override { closed = true; }
  std::optional<std::int64_t> playPosition() const override { return position_(clock_.now()); }
  bool closed = false;

 private:
  VirtualTickClock& clock_;
  std::function<std::optional<std::int64_t>(std::uint64_t)> position_;
};

class ScriptedPlayers : public MediaPlayerFactory {
 public:
  ScriptedPlayers(VirtualTickClock& clock,
                  std::function<std::optional<std::int64_t>(std::uint64_t)> position)
      : clock_(clock), position_(std::move(position)) {}
  std::unique_ptr<MediaPlayer> createPlayer(std::function<void()>) override {
    auto made = std::make_unique<ScriptedPlayer>(clock_, position_);
    player = made.get();
    return made;
  }
  ScriptedPlayer* player = nullptr;

 private:
  VirtualTickClock& clock_;
  std::function<std::optional<std::int64_t>(std::uint64_t)> position_;
};

struct StallCase {
  const char* name;
  std::function<std::optional<std::int64_t>(std::uint64_t)> position;
  // When the play is given up (virtual milliseconds after its start), or never within a minute.
  std::optional<std::uint64_t> givenUpBy;
};

class VideoWatchdogTest : public testing::TestWithParam<StallCase> {};

TEST_P(VideoWatchdogTest, AVideoWithoutProgressEndsAsAFailedPlay) {
  const StallCase& c = GetParam();
  VirtualTickClock clock;
  VirtualTimers timers(clock);
  ScriptedPlayers players(clock, c.position);
  QuietPanel panel;
  std::optional<std::uint64_t> endedAt;
  std::vector<std::string> reports;
  VideoItem video(
      players, timers, panel, [](int) { return 0; }, [&] { endedAt = clock.now(); },
      [&](std::int32_t index, const std::string& reason) {
        reports.push_back(std::to_string(index) + ": " + reason);
      });
  video.start({"clip.avi", 1, 3, false, 640, 480, 4});

  while (!endedAt && clock.now() < 60000) {
    const std::optional<std::uint64_t> due = timers.nextDue();
    if (!due) break;
    clock.advanceTo(*due);
    timers.fireDue();
  }

  if (!c.givenUpBy) {
    EXPECT_FALSE(endedAt) << "given up at " << *endedAt;
    EXPECT_TRUE(video.VideoPlaying());
    EXPECT_TRUE(reports.empty());
    return;
  }
  ASSERT_TRUE(endedAt) << "the video held the show for a minute";
  EXPECT_LE(*endedAt, *c.givenUpBy);
  EXPECT_GE(*endedAt, *c.givenUpBy - VideoItem::ProgressCheckMs * 2);
  EXPECT_FALSE(video.VideoPlaying());
  EXPECT_FALSE(panel.visible);
  EXPECT_TRUE(players.player->closed);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports.front(), "4: the video made no progress for 5 seconds");
  EXPECT_FALSE(video.progressTimer().enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Positions, VideoWatchdogTest,
    testing::Values(
        StallCase{"NeverStarts", [](std::uint64_t) { return std::int64_t{0}; }, 5500},
        StallCase{"HangsAfterTwoSeconds",
                  [](std::uint64_t now) {
                    return static_cast<std::int64_t>(std::min<std::uint64_t>(now, 2000));
                  },
                  7500},
        StallCase{"Plays", [](std::uint64_t now) { return static_cast<std::int64_t>(now); },
                  std::nullopt},
        // A lone video that starts again from its beginning every 3 s has moved each time.
        StallCase{"Replays",
                  [](std::uint64_t now) { return static_cast<std::int64_t>(now % 3000); },
                  std::nullopt},
        StallCase{"CannotTell", [](std::uint64_t) { return std::optional<std::int64_t>{}; },
                  std::nullopt}),
    [](const testing::TestParamInfo<StallCase>& caseInfo) {
      return std::string(caseInfo.param.name);
    });

TEST(VideoWatchdog, AStoppedVideoIsNoLongerWatched) {
  VirtualTickClock clock;
  VirtualTimers timers(clock);
  ScriptedPlayers players(clock, [](std::uint64_t) { return std::int64_t{0}; });
  QuietPanel panel;
  bool ended = false;
  VideoItem video(
      players, timers, panel, [](int) { return 0; }, [&] { ended = true; });
  video.start({"clip.avi", 1, 3, false, 640, 480, 0});
  video.stop();
  EXPECT_FALSE(timers.nextDue());
  EXPECT_FALSE(ended);
}

}  // namespace
}  // namespace glimmer
