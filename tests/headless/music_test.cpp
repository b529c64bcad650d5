// The music playlist and the enter sounds, as the event log of a headless run shows them. Player 1
// plays the music, player 2 the enter sounds, player 3 the videos (the order the main window makes
// them in).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "headless_harness.h"
#include "support/sound_files.h"

namespace glimmer::test {
namespace {

// The numbers must match the player field of the log events, since playerEvents picks events by
// them alone.
constexpr int MusicPlayer = 1;
constexpr int EnterSoundPlayer = 2;
constexpr int VideoPlayer = 3;

// Appends to whatever the package already holds. A count of 3 at the default length gives melodies
// of 1000, 1100 and 1200 ms. The lengths start over with each call, so entries from two calls can
// share a length and then only their index tells them apart.
void addMelodies(HeadlessHarness& harness, int count, int milliseconds = 1000) {
  for (int i = 0; i < count; ++i) {
    TMelodyRecord melody;
    melody.Extension = ".WAV";
    // Each melody lasts a little longer than the one before, so the log tells them apart.
    harness.contents.melodies.push_back({melody, silentWav(milliseconds + 100 * i), true});
  }
}

// Gives the playlist index of each melody started, in log order. Under PlayOneRandom the index
// stays 0 whichever melody was chosen, so tests of random choice read melodyDurations instead.
std::vector<std::int32_t> melodiesStarted(const HeadlessHarness& harness) {
  std::vector<std::int32_t> started;
  for (const auto& event : harness.eventsNamed("melody_started")) started.push_back(event["index"]);
  return started;
}

// Keeps the order of the log. The filter is needed because the players write events of the same
// names: without it, a closed enter sound would count as closed music.
std::vector<nlohmann::json> playerEvents(const HeadlessHarness& harness, int player,
                                         const std::string& name) {
  std::vector<nlohmann::json> found;
  for (const auto& event : harness.eventsNamed(name))
    if (event["player"] == player) found.push_back(event);
  return found;
}

// The play time of each melody opened, which names the built-in melody behind entry 0.
std::vector<std::uint32_t> melodyDurations(const HeadlessHarness& harness) {
  std::vector<std::uint32_t> durations;
  for (const auto& event : playerEvents(harness, MusicPlayer, "media_opened"))
    durations.push_back(event["duration"]);
  return durations;
}

// Both cases use the same three melodies, so only the Loop flag separates the expected lists. The
// run length is chosen so that no start falls close to its end.
TEST(MusicPlaylist, InOrderPlaysEachMelodyAndLoopStartsOver) {
  struct Case {
    const char* name;
    bool loop;
    std::vector<std::int32_t> expected;
  };
  // Without loop the last melody ends at 3.3 s, which leaves over four seconds in which a wrong
  // fourth start would show. With loop the seventh melody runs from 6.6 s to 7.6 s, so a run of
  // 7.5 s sees exactly seven starts.
  const std::vector<Case> cases = {
      {"once", false, {0, 1, 2}},
      // Starts at 0, 1.0, 2.1, 3.3, 4.3, 5.4 and 6.6 s.
      {"loop", true, {0, 1, 2, 0, 1, 2, 0}},
  };
  for (const auto& c : cases) {
    HeadlessHarness harness;
    harness.contents.trailer.Loop = c.loop;
    harness.addPicture(Red);
    addMelodies(harness, 3);
    ASSERT_EQ(harness.run(7.5), 0) << c.name;
    EXPECT_EQ(melodiesStarted(harness), c.expected) << c.name;
    const auto completed = playerEvents(harness, MusicPlayer, "media_completed");
    for (const auto& event : completed) EXPECT_EQ(event["result"], "successful") << c.name;
  }
}

TEST(MusicPlaylist, ShuffleWithoutLoopPlaysEachMelodyOnceInARandomOrder) {
  std::set<std::vector<std::uint32_t>> orders;
  // One seed could give the playlist order by chance, so several are tried and the orders
  // collected. The seeds are fixed, which makes a failure repeatable.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    HeadlessHarness harness;
    harness.options.seed = seed;
    harness.contents.trailer.ShuffleMelody = true;
    harness.addPicture(Red);
    addMelodies(harness, 3);
    // The three melodies last 3.3 s together in whatever order, so ten seconds leave ample time
    // for an unwanted fourth.
    ASSERT_EQ(harness.run(10), 0);
    const auto durations = melodyDurations(harness);
    // The set shows that every melody was heard, and the size of three below shows that none was
    // heard twice. Neither check alone would prove a permutation.
    EXPECT_EQ(std::set<std::uint32_t>(durations.begin(), durations.end()),
              (std::set<std::uint32_t>{1000, 1100, 1200}));
    EXPECT_EQ(durations.size(), 3u) << "then the music stops";
    orders.insert(durations);
  }
  EXPECT_GT(orders.size(), 1u) << "the order changes with the random numbers";
}

TEST(MusicPlaylist, ShuffleWithLoopPlaysEveryCycleWhole) {
  HeadlessHarness harness;
  harness.contents.trailer.ShuffleMelody = true;
  harness.contents.trailer.Loop = true;
  harness.addPicture(Red);
  addMelodies(harness, 3);
  // A cycle takes 1000 + 1100 + 1200 = 3300 ms in any order, so 14 s hold four whole cycles, which
  // end at 13.2 s, and the start of a fifth.
  ASSERT_EQ(harness.run(14), 0);
  const auto durations = melodyDurations(harness);
  ASSERT_GE(durations.size(), 9u);
  // The bound leaves out a last cycle that the end of the run cut short. With 13 melodies opened,
  // the starts checked are 0, 3, 6 and 9; 12 is skipped because 12 + 3 exceeds 13.
  for (std::size_t cycle = 0; cycle + 3 <= durations.size(); cycle += 3)
    EXPECT_EQ(std::set<std::uint32_t>(durations.begin() + cycle, durations.begin() + cycle + 3),
              (std::set<std::uint32_t>{1000, 1100, 1200}))
        << "cycle " << cycle / 3;
}

// The same five seeds run with and without loop. In each run a single melody may be heard, and the
// loop flag decides only whether it is heard again.
TEST(MusicPlaylist, OneRandomEntryRepeatsWithLoopAndPlaysOnceWithout) {
  std::set<std::uint32_t> chosen;
  for (const bool loop : {true, false}) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
      HeadlessHarness harness;
      harness.options.seed = seed;
      harness.contents.trailer.PlayOneRandom = true;
      harness.contents.trailer.Loop = loop;
      harness.addPicture(Red);
      addMelodies(harness, 5);
      // The longest of the five melodies lasts 1400 ms, so six seconds are enough for a repeat
      // whichever one is chosen.
      ASSERT_EQ(harness.run(6), 0);
      const auto durations = melodyDurations(harness);
      ASSERT_FALSE(durations.empty());
      EXPECT_EQ(std::set<std::uint32_t>(durations.begin(), durations.end()).size(), 1u);
      // One comparison covers both modes: with loop there must be more than one opening, without
      // it exactly one, as the list is known not to be empty.
      EXPECT_EQ(durations.size() > 1, loop);
      // The chosen melody is played as entry 0 of the playlist, so the index says nothing about
      // the choice. The duration does, which is why that is what goes into the chosen set.
      for (const auto index : melodiesStarted(harness)) EXPECT_EQ(index, 0);
      chosen.insert(durations.front());
    }
  }
  EXPECT_GT(chosen.size(), 1u) << "the entry is chosen at random";
}

// Shuffling an empty list is the edge case here: the run must still end with status 0, and neither
// a player nor the playlist may report anything.
TEST(MusicPlaylist, NoMelodiesWithShuffleIsSilentWithoutFailure) {
  HeadlessHarness harness;
  harness.contents.trailer.ShuffleMelody = true;
  harness.addPicture(Red);
  ASSERT_EQ(harness.run(3), 0);
  EXPECT_TRUE(harness.eventsNamed("media_opened").empty());
  EXPECT_TRUE(harness.eventsNamed("melody_started").empty());
}

TEST(MusicPlaylist, AMelodyThatCannotPlayEndsTheMusicQuietly) {
  HeadlessHarness harness;
  harness.contents.trailer.Loop = true;
  harness.addPicture(Red);
  // The playlist becomes a playable melody, one with an extension that cannot be played, and
  // another playable one. The two calls give both good melodies the same length, which does no
  // harm because this test looks at indexes.
  addMelodies(harness, 1);
  TMelodyRecord unknown;
  unknown.Extension = ".XYZ";
  harness.contents.melodies.push_back({unknown, Bytes{1, 2, 3}, true});
  addMelodies(harness, 1);
  ASSERT_EQ(harness.run(6), 0);
  // The failure at entry 1 ends the music for good: entry 2 is not tried, and despite Loop entry 0
  // does not come round again. The good melody lasts one second, so six seconds would have shown
  // either.
  EXPECT_EQ(melodiesStarted(harness), (std::vector<std::int32_t>{0}));
  EXPECT_EQ(playerEvents(harness, MusicPlayer, "media_open_failed").size(), 1u);
  EXPECT_TRUE(harness.eventsNamed("message_box").empty());
}

TEST(MusicPlaylist, MuteSilencesMusicAndEnterSounds) {
  HeadlessHarness harness;
  harness.contents.trailer.Mute = true;
  // The picture asks for a sound that the package really has, so the silence comes from Mute and
  // not from a missing sound.
  harness.addPicture(Red).EnterSoundIndex = 0;
  addMelodies(harness, 2);
  TEnterSoundRecord sound;
  sound.Extension = ".wav";
  harness.contents.enterSounds.push_back({sound, silentWav(500), true});
  ASSERT_EQ(harness.run(3), 0);
  // Looks at the events of every player, so it covers the music and the enter sounds at once.
  EXPECT_TRUE(harness.eventsNamed("media_opened").empty());
  EXPECT_TRUE(harness.eventsNamed("enter_sound_started").empty());
}

TEST(MusicPlaylist, TheMelodyStopsWithTheSaverWithoutAdvancing) {
  HeadlessHarness harness;
  harness.addPicture(Red);
  // Five seconds per melody, so the first is still playing when Esc arrives after one second.
  addMelodies(harness, 2, 5000);
  harness.writeInput({{{"t", 1000}, {"message", "KeyDown"}, {"key", "Esc"}, {"x", 80}, {"y", 60}}});
  ASSERT_EQ(harness.run(10), 0);
  // The run could last ten seconds, long enough for the first melody to end and the second to
  // start. A single start therefore shows that closing the player is not taken for the end of a
  // melody.
  EXPECT_EQ(melodiesStarted(harness), (std::vector<std::int32_t>{0}));
  const auto closed = playerEvents(harness, MusicPlayer, "media_closed");
  ASSERT_FALSE(closed.empty());
  EXPECT_EQ(closed.back()["t"], 1000);
  EXPECT_TRUE(playerEvents(harness, MusicPlayer, "media_completed").empty())
      << "the close asks for no report";
}

// Sets up one-second items whose first picture starts a five-second sound, so that sound is still
// playing when the second item arrives. Each test adds its own second picture before the run. A
// run of 1.9 s shows the second item at 1 s and stops before a third could appear.
class EnterSoundTest : public ::testing::Test {
 protected:
  EnterSoundTest() {
    harness.contents.trailer.Seconds = 1;
    harness.addPicture(Red).EnterSoundIndex = 0;
    TEnterSoundRecord sound;
    sound.Extension = ".wav";
    // Entry 0 outlasts the run and so can stop only by being cut off. Entry 1 is short enough to
    // start at 1 s and end by itself at 1.8 s, inside the run.
    harness.contents.enterSounds.push_back({sound, silentWav(5000), true});
    harness.contents.enterSounds.push_back({sound, silentWav(800), true});
  }
  HeadlessHarness harness;
};

// The second picture keeps the default sound index, which means no sound. It must neither start
// one nor close the player that is still busy with the first.
TEST_F(EnterSoundTest, AnItemWithoutASoundLetsThePreviousOneGoOn) {
  harness.addPicture(Green);
  ASSERT_EQ(harness.run(1.9), 0);
  EXPECT_EQ(playerEvents(harness, EnterSoundPlayer, "media_started").size(), 1u);
  EXPECT_TRUE(playerEvents(harness, EnterSoundPlayer, "media_closed").empty());
}

TEST_F(EnterSoundTest, TheNextSoundCutsOffThePreviousOne) {
  harness.addPicture(Green).EnterSoundIndex = 1;
  ASSERT_EQ(harness.run(1.9), 0);
  const auto started = playerEvents(harness, EnterSoundPlayer, "media_started");
  ASSERT_EQ(started.size(), 2u);
  const auto closed = playerEvents(harness, EnterSoundPlayer, "media_closed");
  ASSERT_EQ(closed.size(), 1u);
  // The old sound is closed in the same millisecond in which the new one starts, so they neither
  // overlap nor leave a gap.
  EXPECT_EQ(closed[0]["t"], started[1]["t"]);
  const auto ended = playerEvents(harness, EnterSoundPlayer, "media_ended");
  ASSERT_EQ(ended.size(), 1u) << "only the second sound plays to its end";
  // The end is measured from the second start, so the check depends on the sound's length of 800
  // ms and not on when the item came up.
  EXPECT_EQ(ended[0]["t"], started[1]["t"].get<std::uint64_t>() + 800);
  const auto opened = playerEvents(harness, EnterSoundPlayer, "media_opened");
  EXPECT_EQ(opened[1]["duration"], 800) << "the second sound's own file";
}

// Each case gives its item a valid sound index and puts that sound in the package, so only the
// kind of item or the role can be the reason for the silence.
TEST(EnterSound, MoviesAndThePreviewPlayNoEnterSound) {
  struct Case {
    const char* name;
    const char* extension;
    std::vector<std::string> role;
  };
  // The preview case uses a still picture, which would have its sound in a normal run. What
  // differs there is the role arguments, empty in the other two cases.
  const std::vector<Case> cases = {
      {"video item", ".AVI", {}}, {"flash item", ".SWF", {}}, {"preview", ".png", {"/p", "1234"}}};
  for (const auto& c : cases) {
    HeadlessHarness harness;
    harness.roleArguments = c.role;
    TItemRecord item;
    item.Extension = c.extension;
    item.EnterSoundIndex = 0;
    harness.contents.items.push_back({item, Bytes(64, 0), true});
    TEnterSoundRecord sound;
    sound.Extension = ".wav";
    harness.contents.enterSounds.push_back({sound, silentWav(500), true});
    ASSERT_EQ(harness.run(2), 0) << c.name;
    EXPECT_TRUE(harness.eventsNamed("enter_sound_started").empty()) << c.name;
    EXPECT_TRUE(playerEvents(harness, EnterSoundPlayer, "media_opened").empty()) << c.name;
  }
}

// The repeats come from the video's own end and not from the slideshow timer, which is why no
// timer may be armed at all.
TEST(VideoItem, ALoneVideoRepeatsAndTheTimerNeverRuns) {
  HeadlessHarness harness;
  TItemRecord item;
  item.Extension = ".AVI";
  harness.contents.items.push_back({item, Bytes(64, 0), true});
  // The video plays for five seconds here, so a run of 12 s contains the starts at 0, 5 and 10 s
  // and ends before a fourth at 15 s.
  ASSERT_EQ(harness.run(12), 0);
  const auto started = playerEvents(harness, VideoPlayer, "media_started");
  ASSERT_EQ(started.size(), 3u) << "at 0, 5 and 10 s";
  EXPECT_EQ(started[1]["t"], 5000);
  EXPECT_TRUE(harness.eventsNamed("timer_armed").empty());
  EXPECT_EQ(harness.eventsNamed("movie_panel").front()["visible"], true);
}

// The video item and the picture both ask for sound 0, so one start in the log is enough to tell
// that the video's request was passed over.
TEST(VideoItem, TheEndOfAVideoBringsTheNextItemAtOnce) {
  HeadlessHarness harness;
  TItemRecord item;
  item.Extension = ".MPG";
  item.EnterSoundIndex = 0;
  harness.contents.items.push_back({item, Bytes(64, 0), true});
  harness.addPicture(Green).EnterSoundIndex = 0;
  TEnterSoundRecord sound;
  sound.Extension = ".wav";
  harness.contents.enterSounds.push_back({sound, silentWav(300), true});
  // The video ends at 5 s and the picture comes up at 5001 ms. The run stops before the picture's
  // own time is over, so exactly two items are shown.
  ASSERT_EQ(harness.run(6), 0);
  EXPECT_EQ(harness.shownItems(), (std::vector<std::int32_t>{0, 1}));
  const auto shown = harness.eventsNamed("item_shown");
  EXPECT_EQ(shown[1]["t"], 5001) << "one millisecond after the video's end";
  // The movie panel must be hidden again for the picture, or it would stay in front of it.
  EXPECT_EQ(harness.eventsNamed("movie_panel").back()["visible"], false);
  EXPECT_EQ(harness.eventsNamed("enter_sound_started").size(), 1u) << "only the picture's";
}

// A muted video's volume command asks for no report of its own; the play after it still reports
// its end, which brings the next item.
TEST(VideoItem, AMutedVideoEndsLikeAnyOther) {
  HeadlessHarness harness;
  harness.contents.trailer.MuteVideo = true;
  TItemRecord item;
  item.Extension = ".MPG";
  harness.contents.items.push_back({item, Bytes(64, 0), true});
  harness.addPicture(Green);
  ASSERT_EQ(harness.run(6), 0);
  const auto volumes = playerEvents(harness, VideoPlayer, "media_volume");
  // The single command belongs to the one video shown; the picture after it sends none to this
  // player.
  ASSERT_EQ(volumes.size(), 1u);
  EXPECT_EQ(volumes[0]["volume"], 0);
  EXPECT_EQ(harness.shownItems(), (std::vector<std::int32_t>{0, 1}));
}

}  // namespace
}  // namespace glimmer::test
