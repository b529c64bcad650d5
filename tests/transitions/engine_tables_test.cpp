/*
 * Checks the lookups and random draws that choose a transition and its step count, through plain
 * function calls with no window or thread. Most tests walk a table of inputs and expected results,
 * and carry on after a mismatch, so one run can report several wrong rows. The random seed lives
 * outside the test objects, so the tests that fix it also clear it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/transitions/effect_captions.h"
#include "core/transitions/effect_registry.h"
#include "core/transitions/random_effect.h"
#include "core/transitions/step_count.h"
#include "core/transitions/transition_random.h"

namespace glimmer {
namespace {

struct StepCase {
  int width;
  int speed;
  int steps;
};

// The rows for 1280 and wider fit width / (4 * speed), rounded down, times 4: 1280 at speed 3
// gives 1280 / 12 = 106, times 4 = 424. The 800 and 1024 rows can differ from that: 800 at speed
// 10 would give 80, but 4 is expected.
TEST(StepCountForSpeed, FollowsTheTablesAndTheWidthRule) {
  const std::vector<StepCase> cases = {
      {800, 10, 4},
      {800, 1, 800},
      {800, 4, 200},
      {1024, 3, 400},  // not 512
      {1024, 4, 256},
      {1024, 10, 4},
      {1280, 3, 424},
      {1280, 4, 320},
      {1280, 10, 128},
      {1920, 4, 480},
      {3840, 4, 960},
      {1366, 7, 192},
      // Speeds outside 1-10 are clamped to the nearest valid speed.
      {800, 0, 800},
      {800, 11, 4},
      {1024, -5, 1024},
      {1280, 99, 128},
      // Windows too narrow for one step of four still get one step.
      {7, 4, 1},
      {0, 4, 1},
      {-1280, 4, 1},
  };
  for (const StepCase& c : cases) {
    EXPECT_EQ(StepCountForSpeed(c.width, c.speed), c.steps)
        << "width " << c.width << " speed " << c.speed;
  }
}

struct FamilyCall {
  std::string family;  // empty: no family
  int subIndex = 0;
};

// Turns a null family into an empty FamilyCall, so that rows such as 0 and 121 compare like the
// others.
FamilyCall callFor(int effect) {
  const EffectFamily* family = familyForEffect(effect);
  if (family == nullptr) return {};
  return {std::string(family->name), family->subIndex(effect)};
}

// Sub-indexes count from 1 within a family: 64, in the family that starts at 23, gives 42. The two
// box families hold one effect each and expect 0 instead.
TEST(FamilyForEffect, MapsEveryRangeBoundaryToItsFamilyAndSubIndex) {
  const std::map<int, FamilyCall> cases = {
      {1, {"Slides", 1}},
      {22, {"Slides", 22}},
      {23, {"Unfolds and lines", 1}},
      {64, {"Unfolds and lines", 42}},
      {65, {"Line drops", 1}},
      {68, {"Line drops", 4}},
      {69, {"Box out", 0}},
      {70, {"Box in", 0}},
      {71, {"Ellipses", 1}},
      {76, {"Ellipses", 6}},
      {77, {"Shapes", 1}},
      {95, {"Shapes", 19}},
      {96, {"Random patterns", 1}},
      {100, {"Random patterns", 5}},
      {101, {"Sweeps", 1}},
      {102, {"Sweeps", 2}},
      {103, {"Zooms", 1}},
      {114, {"Zooms", 12}},
      {115, {"Fades", 1}},
      {116, {"Fades", 2}},
      {117, {"Fade unfolds", 1}},
      {120, {"Fade unfolds", 4}},
      {0, {}},
      {121, {}},
      {-1, {}},
      {255, {}},
  };
  for (const auto& [effect, call] : cases) {
    const FamilyCall actual = callFor(effect);
    EXPECT_EQ(actual.family, call.family) << "effect " << effect;
    EXPECT_EQ(actual.subIndex, call.subIndex) << "effect " << effect;
  }
  // The rows above probe only the ends of each range; this loop would find a gap in the middle of
  // one.
  for (int effect = 1; effect <= kEffectCount; ++effect) {
    EXPECT_NE(familyForEffect(effect), nullptr) << "effect " << effect;
  }
}

TEST(EffectCaptions, HoldsOneDistinctCaptionPerEffectInListOrder) {
  const std::map<int, std::string> spotChecks = {
      {1, "Slide From Up Left"},
      {22, "Blinds Slide Left"},
      {23, "Unfold From Left"},
      {64, "Download From Up"},
      {83, "Clock"},
      {102, "Sweep From Outside In"},
      {115, "Crossfade"},
      {120, "Fade Unfold From Bottom"},
      {20, "Sliding Columns From Up & Bottom"},
  };
  for (const auto& [effect, caption] : spotChecks) EXPECT_EQ(EffectCaption(effect), caption);
  // The set drops duplicates, so the sizes match only when all captions differ. An empty caption
  // would look like the answer for an unknown number.
  std::set<std::string_view> distinct(EffectCaptions.begin(), EffectCaptions.end());
  EXPECT_EQ(distinct.size(), EffectCaptions.size());
  EXPECT_FALSE(distinct.contains(""));
  EXPECT_EQ(EffectCaption(0), "");
  EXPECT_EQ(EffectCaption(121), "");
  EXPECT_EQ(EffectCaption(-7), "");
}

class RandomEffectTest : public ::testing::Test {
 protected:
  void SetUp() override { SetRandomSeed(1234); }
  void TearDown() override { ClearRandomSeed(); }
};

TEST_F(RandomEffectTest, EmptySetMeansNoTransition) {
  EXPECT_EQ(RandomEffect(""), 0);
}

TEST_F(RandomEffectTest, DrawsBytesUniformlyByPositionAndKeepsBytesAbove120) {
  // 200 does not fit a signed char. If the byte were not read as unsigned, it would be counted
  // under -56 and drawn[200] would be 0.
  const std::string effectSet = "\x05\x05\x78\xC8";  // 5 twice, 120, 200
  std::map<int, int> drawn;
  const int draws = 8000;
  for (int i = 0; i < draws; ++i) ++drawn[RandomEffect(effectSet)];
  // The size must be checked first, because drawn[...] adds a missing key. With 8000 draws the
  // tolerance is 400: about 4000 for the doubled byte and 2000 for each of the others.
  ASSERT_EQ(drawn.size(), 3u);
  // 5 occurs twice and is drawn about twice as often; 200 is handed on unchanged.
  EXPECT_NEAR(drawn[5], draws / 2, draws / 20);
  EXPECT_NEAR(drawn[120], draws / 4, draws / 20);
  EXPECT_NEAR(drawn[200], draws / 4, draws / 20);
}

TEST(TransitionRandom, IsZeroForEmptyRangesAndRepeatsUnderAFixedSeed) {
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-3), 0);
  EXPECT_EQ(Random(1), 0);
  SetRandomSeed(99);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random(1000));
  SetRandomSeed(99);
  Randomize();  // a transition start keeps the fixed sequence
  std::vector<int> second;
  for (int i = 0; i < 20; ++i) second.push_back(Random(1000));
  ClearRandomSeed();
  EXPECT_EQ(first, second);
  for (int value : first) {
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 1000);
  }
}

}  // namespace
}  // namespace glimmer
