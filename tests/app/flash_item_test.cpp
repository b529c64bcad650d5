#include "core/app/window/flash_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/slideshow/panel_placement.h"
#include "support/idle_timers.h"
#include "support/test_support.h"

namespace glimmer {
namespace {

using test::IdleTimers;

class RecordingPanel : public MoviePanel {
 public:
  void setBounds(int left, int top, int width, int height) override {
    bounds = {left, top, width, height};
  }
  void show() override { visible = true; }
  void hide() override { visible = false; }
  void setEnabled(bool value) override { enabled = value; }
  PanelBounds bounds;
  bool visible = false;
  bool enabled = true;
};

// What the test tells the player, and what the player hands back.
struct PlayerScript {
  int created = 0;
  int loaded = 0;
  int stopped = 0;
  bool throwOnPlay = false;
  bool playing = false;
  std::optional<FlashMovieInfo> info;
  std::function<void()> failed;
};

// A movie that plays until the test ends it.
class ScriptedPlayer : public FlashPlayer {
 public:
  explicit ScriptedPlayer(PlayerScript& script) : script_(script) {}
  void loadMovie(const std::filesystem::path&) override { ++script_.loaded; }
  void play() override {
    if (script_.throwOnPlay) throw FlashError("the player refuses the movie");
    script_.playing = true;
  }
  void stop() override {
    ++script_.stopped;
    script_.playing = false;
  }
  bool isPlaying() const override { return script_.playing; }
  std::optional<FlashMovieInfo> movieInfo() const override { return script_.info; }
  void onFailure(std::function<void()> failed) override { script_.failed = std::move(failed); }

 private:
  PlayerScript& script_;
};

class ScriptedPlayers : public FlashPlayerFactory {
 public:
  std::unique_ptr<FlashPlayer> createPlayer(MoviePanel&) override {
    ++script.created;
    return std::make_unique<ScriptedPlayer>(script);
  }
  PlayerScript script;
  bool& playing = script.playing;
};

// A movie header of 800 x 600 pixels (16000 x 12000 twips, 15-bit fields).
std::vector<unsigned char> movieHeader(const std::string& signature) {
  std::vector<unsigned char> bytes(signature.begin(), signature.end());
  bytes.resize(8, 0);
  std::vector<bool> bits;
  const auto put = [&bits](std::uint32_t value, unsigned count) {
    for (unsigned i = count; i-- > 0;) bits.push_back(((value >> i) & 1u) != 0);
  };
  put(15, 5);
  for (std::uint32_t field : {0u, 16000u, 0u, 12000u}) put(field, 15);
  bits.resize(17 * 8, false);
  for (std::size_t i = 0; i < bits.size(); i += 8) {
    unsigned char byte = 0;
    for (std::size_t b = 0; b < 8; ++b) byte = static_cast<unsigned char>(byte << 1 | bits[i + b]);
    bytes.push_back(byte);
  }
  return bytes;
}

struct FlashFixture {
  FlashFixture() { test::writeFileBytes(movie, movieHeader("FWS")); }
  test::ScratchDir dir;
  std::filesystem::path movie = dir / "movie.swf";
  IdleTimers timers;
  RecordingPanel panel;
  std::vector<FlashEnd> ends;
  FlashStage stage{1024, 768, 2, true, [](int) { return 0; }};
};

TEST(FlashItem, ItemSecondsDecideWhetherTheMovieEndIsWatched) {
  struct Case {
    std::int32_t seconds;
    bool polled;
    std::optional<std::int32_t> runSeconds;
  };
  const Case cases[] = {
      {12, true, std::nullopt},                      // its own time, or earlier when it stops
      {0, true, std::nullopt},                       // the setting's time, or earlier
      {-1, true, 86400},                             // until the movie stops
      {-7, true, 86400},        {-2, false, 86400},  // a day, the movie's end not watched
  };
  for (const Case& c : cases) {
    FlashFixture f;
    ScriptedPlayers players;
    FlashItem flash(f.timers, players, f.panel, [&f](FlashEnd end) { f.ends.push_back(end); });
    TItemRecord item;
    item.ItemSeconds = c.seconds;
    // The second showing of the item reads the same record as the first.
    for (int showing = 0; showing < 2; ++showing) {
      flash.start(item, f.movie, f.stage);
      EXPECT_TRUE(flash.FlashShowing());
      EXPECT_TRUE(players.playing);
      EXPECT_EQ(flash.timer().enabled(), c.polled) << c.seconds;
      EXPECT_EQ(flash.timer().interval(), FlashItem::PollIntervalMs);
      EXPECT_EQ(flash.runSeconds(), c.runSeconds) << c.seconds;
      EXPECT_EQ(item.ItemSeconds, c.seconds) << "the package's record stays as it is";
      flash.CloseAndStopFlash();
      EXPECT_EQ(flash.runSeconds(), std::nullopt);
    }
  }
}

TEST(FlashItem, PollAsksForTheNextItemOnceTheMovieStoppedAndCloseHidesIt) {
  FlashFixture f;
  ScriptedPlayers players;
  FlashItem flash(f.timers, players, f.panel, [&f](FlashEnd end) { f.ends.push_back(end); });
  TItemRecord item;
  item.ItemSeconds = -1;
  flash.start(item, f.movie, f.stage);
  // An 800 x 600 movie with code 2 on a 1024 x 768 screen sits in the middle, one pixel larger.
  EXPECT_EQ(f.panel.bounds, (PanelBounds{112, 84, 801, 601}));
  EXPECT_TRUE(f.panel.visible);
  EXPECT_FALSE(f.panel.enabled) << "mouse input reaches the exit rules";

  flash.FlashTimerTimer();
  EXPECT_EQ(f.ends.size(), 0u) << "still playing";
  players.playing = false;
  flash.FlashTimerTimer();
  EXPECT_EQ(f.ends, std::vector<FlashEnd>{FlashEnd::Stopped});
  EXPECT_TRUE(flash.timer().enabled()) << "the poll goes on until the movie is closed";

  flash.CloseAndStopFlash();
  EXPECT_FALSE(flash.FlashShowing());
  EXPECT_FALSE(f.panel.visible);
  EXPECT_FALSE(flash.timer().enabled());
  flash.FlashTimerTimer();
  EXPECT_EQ(f.ends.size(), 1u);
}

TEST(FlashItem, AnItemThatWaitsForTheEndStopsWhenTheMovieFramesRunOut) {
  struct Case {
    const char* label;
    std::int32_t seconds;
    std::optional<FlashMovieInfo> info;
    int pollsBeforeTheEnd;  // -1: the poll never ends it while the movie plays
  };
  const Case cases[] = {
      {"24 frames at 12 per second", -1, FlashMovieInfo{800, 600, 12, 24}, 20},
      {"one frame", -1, FlashMovieInfo{800, 600, 12, 1}, 1},
      {"not known yet", -1, std::nullopt, -1},
      {"no frame rate", -1, FlashMovieInfo{800, 600, 0, 24}, -1},
      {"its own time", 12, FlashMovieInfo{800, 600, 12, 24}, -1},
  };
  for (const Case& c : cases) {
    FlashFixture f;
    ScriptedPlayers players;
    players.script.info = c.info;
    FlashItem flash(f.timers, players, f.panel, [&f](FlashEnd end) { f.ends.push_back(end); });
    TItemRecord item;
    item.ItemSeconds = c.seconds;
    flash.start(item, f.movie, f.stage);
    int polls = 0;
    while (f.ends.empty() && polls < 100) {
      flash.FlashTimerTimer();
      ++polls;
    }
    if (c.pollsBeforeTheEnd < 0) {
      EXPECT_EQ(f.ends.size(), 0u) << c.label;
    } else {
      EXPECT_EQ(polls, c.pollsBeforeTheEnd) << c.label;
    }
  }
}

TEST(FlashItem, AMovieThePlayerCannotShowEndsLikeAFailedStartWhateverTheItemTime) {
  for (std::int32_t seconds : {12, -1, -2}) {
    FlashFixture f;
    ScriptedPlayers players;
    FlashItem flash(f.timers, players, f.panel, [&f](FlashEnd end) { f.ends.push_back(end); });
    TItemRecord item;
    item.ItemSeconds = seconds;
    flash.start(item, f.movie, f.stage);
    ASSERT_TRUE(players.script.failed) << seconds;
    players.script.failed();
    ASSERT_EQ(f.ends, std::vector<FlashEnd>{FlashEnd::Failed}) << seconds;
    EXPECT_FALSE(flash.FlashShowing()) << seconds;
    EXPECT_FALSE(f.panel.visible) << seconds;
    EXPECT_FALSE(flash.timer().enabled()) << seconds;
    EXPECT_EQ(f.ends.size(), 1u) << "the next item comes at once: " << seconds;
  }
}

TEST(FlashItem, FailedStartsLeaveNothingOnScreenNoPlayerRunningAndTheItemTimeAsItWas) {
  const std::string note = "This is a note, not a movie, whatever its name says.";
  std::vector<unsigned char> noisy = movieHeader("CWS");
  std::fill(noisy.begin() + 8, noisy.end(), 0xAB);
  struct Case {
    const char* label;
    bool playerAvailable;
    std::vector<unsigned char> movie;
    bool playerRefuses;
    int playersMade;  // refused before any player sees the file: none
  };
  const Case cases[] = {
      {"no player", false, movieHeader("FWS"), false, 0},
      {"not a movie", true, {note.begin(), note.end()}, false, 0},
      {"compressed noise", true, noisy, false, 0},
      {"cut short", true, {'F', 'W', 'S', 8}, false, 0},
      {"the player refuses it", true, movieHeader("FWS"), true, 1},
  };
  for (const Case& c : cases) {
    FlashFixture f;
    test::writeFileBytes(f.movie, c.movie);
    ScriptedPlayers scripted;
    scripted.script.throwOnPlay = c.playerRefuses;
    UnavailableFlashPlayers unavailable;
    FlashPlayerFactory& players =
        c.playerAvailable ? static_cast<FlashPlayerFactory&>(scripted) : unavailable;
    FlashItem flash(f.timers, players, f.panel, [&f](FlashEnd end) { f.ends.push_back(end); });
    TItemRecord item;
    item.ItemSeconds = -1;
    EXPECT_THROW(flash.start(item, f.movie, f.stage), FlashError) << c.label;
    EXPECT_FALSE(flash.FlashShowing()) << c.label;
    EXPECT_FALSE(f.panel.visible) << c.label;
    EXPECT_FALSE(flash.timer().enabled()) << c.label;
    EXPECT_EQ(flash.runSeconds(), std::nullopt) << "the slideshow's own time applies: " << c.label;
    EXPECT_EQ(item.ItemSeconds, -1) << c.label;
    EXPECT_EQ(scripted.script.created, c.playersMade) << c.label;
    EXPECT_EQ(scripted.script.loaded, c.playersMade) << c.label;
    EXPECT_EQ(scripted.script.stopped, c.playersMade) << "a player that saw it is stopped";
    EXPECT_TRUE(f.ends.empty()) << c.label;
  }
}

TEST(FlashItem, TheReasonOfARefusedMovieNamesWhatIsWrongWithIt) {
  FlashFixture f;
  const std::string note = "plain text";
  test::writeFileBytes(f.movie, std::vector<unsigned char>(note.begin(), note.end()));
  ScriptedPlayers players;
  FlashItem flash(f.timers, players, f.panel, [](FlashEnd) {});
  TItemRecord item;
  try {
    flash.start(item, f.movie, f.stage);
    FAIL() << "a text file started as a movie";
  } catch (const FlashError& error) {
    EXPECT_NE(std::string(error.what()).find("not a Flash movie"), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace glimmer
