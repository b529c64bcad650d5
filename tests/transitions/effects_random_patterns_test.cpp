#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "core/graphics/pixel_transfer.h"
#include "core/graphics/region.h"
#include "core/transitions/effect_registry.h"
#include "core/transitions/effects/random_patterns/shuffle_entries.h"
#include "core/transitions/start_transition.h"
#include "core/transitions/transition_generator.h"
#include "core/transitions/transition_random.h"
#include "effects_harness.h"
#include "transition_test_support.h"

namespace glimmer::test {
namespace {

// The window after each frame of one run of a random pattern: every frame is one whole copy of
// the work picture, so the window after it is the frame as composed.
struct PatternRun {
  std::vector<Bitmap32> frames;
  std::vector<RecordedCopy> copies;
};

Bitmap32 oldPictureOf(int width, int height) {
  Bitmap32 picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, oldPixel(x, y));
  }
  return picture;
}

PatternRun runPattern(int effect, int width, int height, int steps) {
  resetTransitionState();
  RecordingSurface window(width, height, kOutsideColor);
  const Bitmap32 oldPicture = oldPictureOf(width, height);
  transferRect(window.screen(), oldPicture.bounds(), oldPicture, oldPicture.bounds(),
               TransferMode{}, window.screen().bounds());
  InlineDispatcher ui;
  VirtualClock clock;
  TransitionFrames frames(makeNewPicture(width, height), oldPicture, window, ui, clock,
                          testTransitions(), 9, steps);
  window.watch(&frames);
  RunEffect(frames, effect);
  PatternRun run;
  for (const CopyRecord& copy : window.copies()) {
    EXPECT_EQ(copy.source, PictureRole::Work);
    run.copies.push_back({PieceSource::Work, copy.srcRect, copy.dstRect});
    run.frames.push_back(copy.surfaceAfter);
  }
  EXPECT_EQ(static_cast<int>(run.frames.size()), frames.FrameNumber);
  return run;
}

bool isNew(const Bitmap32& frame, int x, int y) {
  return frame.pixel(x, y) == newPixel(x, y);
}

// The rows (96) or columns (97) that each frame turned new, as the strip index of the first one.
std::vector<int> stripOrder(const PatternRun& run, bool rows, int stripSize) {
  std::vector<int> order;
  for (const Bitmap32& frame : run.frames) {
    const int lines = rows ? frame.height() : frame.width();
    for (int line = 0; line < lines; line += stripSize) {
      const bool uncovered = rows ? isNew(frame, 0, line) : isNew(frame, line, 0);
      const bool counted = std::find(order.begin(), order.end(), line / stripSize) != order.end();
      if (uncovered && !counted) order.push_back(line / stripSize);
    }
  }
  return order;
}

// The order in which the Part's shuffle, seeded as the transition seeds it, hands out entries.
std::vector<int> takingOrder(int count, std::uint64_t seed) {
  std::vector<int> entries(static_cast<std::size_t>(count));
  std::iota(entries.begin(), entries.end(), 0);
  TransitionGenerator generator(seed);
  ShuffleEntries(entries, generator);
  std::reverse(entries.begin(), entries.end());
  return entries;
}

// The seed a transition made now with the process-wide seed fixed to `seed` gets.
std::uint64_t transitionSeedAfter(std::uint64_t seed) {
  SetRandomSeed(seed);
  const std::uint64_t transitionSeed = DrawTransitionSeed();
  SetRandomSeed(seed);
  return transitionSeed;
}

class RandomPatterns : public ::testing::Test {
 protected:
  void TearDown() override { ClearRandomSeed(); }
};

TEST_F(RandomPatterns, ShuffleSwapsEachEntryWithARandomOneInTurn) {
  std::vector<int> entries{10, 11, 12, 13, 14, 15};
  TransitionGenerator generator(99);
  ShuffleEntries(entries, generator);
  TransitionGenerator same(99);
  std::vector<int> expected{10, 11, 12, 13, 14, 15};
  for (std::size_t j = 0; j < expected.size(); ++j) {
    std::swap(expected[j], expected[static_cast<std::size_t>(same.random(6))]);
  }
  EXPECT_EQ(entries, expected);
}

struct StripCase {
  int effect, width, height, steps;
  int strips, stripSize;
};

TEST_F(RandomPatterns, OneStripPerFrameInTheShuffledOrderTakenFromTheEnd) {
  // 96 with N = 200 and H = 600 gives 200 strips of 3 rows; 97 cuts columns alike.
  const StripCase cases[] = {{96, 6, 600, 200, 200, 3}, {97, 120, 4, 30, 30, 4}};
  for (const StripCase& c : cases) {
    SCOPED_TRACE(c.effect);
    const std::uint64_t seed = transitionSeedAfter(1234);
    const PatternRun run = runPattern(c.effect, c.width, c.height, c.steps);
    ASSERT_EQ(static_cast<int>(run.frames.size()), c.strips);
    EXPECT_EQ(stripOrder(run, c.effect == 96, c.stripSize), takingOrder(c.strips, seed));
    // Each frame turns exactly one strip new.
    int previouslyNew = 0;
    for (const Bitmap32& frame : run.frames) {
      int nowNew = 0;
      for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) nowNew += isNew(frame, x, y) ? 1 : 0;
      }
      const int stripArea = c.stripSize * (c.effect == 96 ? c.width : c.height);
      EXPECT_EQ(nowNew - previouslyNew, stripArea);
      previouslyNew = nowNew;
    }
  }
}

TEST_F(RandomPatterns, StripsOfUnevenWidthCoverThePicture) {
  // 97 at W = 7 with N = 3: strips [0, 2), [2, 4) and [4, 7).
  const PatternRun run = runPattern(97, 7, 5, 3);
  ASSERT_EQ(run.frames.size(), 3u);
  std::vector<int> widths;
  int previouslyNew = 0;
  for (const Bitmap32& frame : run.frames) {
    int nowNew = 0;
    for (int x = 0; x < 7; ++x) nowNew += isNew(frame, x, 4) ? 1 : 0;
    widths.push_back(nowNew - previouslyNew);
    previouslyNew = nowNew;
  }
  std::sort(widths.begin(), widths.end());
  EXPECT_EQ(widths, (std::vector<int>{2, 2, 3}));
  EXPECT_EQ(previouslyNew, 7);
}

TEST_F(RandomPatterns, RectanglesTakeWholeGroupsOfCellsPerFrame) {
  // 98 with N = 200 and H = 600: d = 150, 151 x 151 grid points taken 148 a frame, 155 frames,
  // the last taking the remaining 9. Cells are 1 x 4 pixels at W = 150.
  const int width = 150, height = 600, d = 150, perFrame = 148;
  const std::uint64_t seed = transitionSeedAfter(42);
  const PatternRun run = runPattern(98, width, height, 200);
  ASSERT_EQ(run.frames.size(), 155u);
  const std::vector<int> order = takingOrder((d + 1) * (d + 1), seed);
  std::vector<bool> uncovered(static_cast<std::size_t>(width * height), false);
  for (std::size_t frame = 0; frame < run.frames.size(); ++frame) {
    const std::size_t first = frame * perFrame;
    const std::size_t last = std::min(order.size(), first + perFrame);
    for (std::size_t k = first; k < last; ++k) {
      const int a = order[k] % (d + 1), b = order[k] / (d + 1);
      if (a == d || b == d) continue;  // beyond the right or bottom edge
      for (int y = 4 * b; y < 4 * b + 4; ++y)
        uncovered[static_cast<std::size_t>(y * width + a)] = true;
    }
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool expected = uncovered[static_cast<std::size_t>(y * width + x)];
        const Pixel32 pixel = run.frames[frame].pixel(x, y);
        wrong += pixel != (expected ? newPixel(x, y) : oldPixel(x, y)) ? 1 : 0;
      }
    }
    EXPECT_EQ(wrong, 0) << "frame " << frame;
  }
  EXPECT_EQ(order.size() - 154 * perFrame, 9u);
}

TEST_F(RandomPatterns, EllipsesAroundGridPointsUncoverThePicture) {
  struct Case {
    int effect, width, height, steps, frames;
  };
  // 99: d = min(N, H div 8) = 10, 121 points, 8 a frame; 100: one of 121 points a frame.
  const Case cases[] = {{99, 100, 80, 32, 16}, {100, 90, 70, 5, 121}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    const std::uint64_t seed = transitionSeedAfter(5);
    const PatternRun run = runPattern(c.effect, c.width, c.height, c.steps);
    ASSERT_EQ(static_cast<int>(run.frames.size()), c.frames);
    // The first frame's first point: the ellipse two cells wide and high around it.
    const int point = takingOrder(121, seed).front();
    const int a = point % 11, b = point / 11;
    const Rect box{c.width * (a - 1) / 10, c.height * (b - 1) / 10, c.width * (a + 1) / 10,
                   c.height * (b + 1) / 10};
    const Region ellipse = Region::ellipse(box);
    int outsideEllipse = 0, insideOld = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const bool uncovered = isNew(run.frames.front(), x, y);
        if (ellipse.contains({x, y}) && !uncovered) ++insideOld;
        if (c.effect == 100 && uncovered && !ellipse.contains({x, y})) ++outsideEllipse;
      }
    }
    EXPECT_EQ(insideOld, 0);
    EXPECT_EQ(outsideEllipse, 0);
    // The ellipses on the right and bottom edges close the picture.
    const Bitmap32& last = run.frames.back();
    int stillOld = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) stillOld += isNew(last, x, y) ? 0 : 1;
    }
    EXPECT_EQ(stillOld, 0);
  }
}

TEST_F(RandomPatterns, OneStepStopsAfterOneFrame) {
  // i >= N * N * N ends them; 96 and 97 have one strip, the whole picture.
  for (int effect = 96; effect <= 100; ++effect) {
    SCOPED_TRACE(effect);
    const EffectRun run = runEffect(effect, 40, 40, 1, false);
    EXPECT_EQ(run.frames.size(), 1u);
    if (effect <= 97) {
      EXPECT_EQ(countNotNew(run, 40, 40), 0);
    }
  }
}

TEST_F(RandomPatterns, NothingToDivideEndsWithTheFinalCopyAlone) {
  struct Case {
    int effect, width, height;
  };
  // Grid counts of 0: H below 4 (98), below 8 (99), or a picture without rows or columns.
  const Case cases[] = {{98, 30, 3}, {99, 30, 7}, {96, 5, 0}, {97, 0, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    const EffectRun own = runEffect(c.effect, c.width, c.height, 8, false);
    EXPECT_EQ(own.frames.size(), 0u);
    const EffectRun whole = runEffect(c.effect, c.width, c.height, 8, true);
    EXPECT_EQ(countNotNew(whole, c.width, c.height), 0);
  }
}

TEST_F(RandomPatterns, EveryFrameIsTheWholeWorkPictureInPlace) {
  const int sizes[][3] = {{119, 95, 32}, {1, 1, 1}, {1, 9, 4}, {9, 1, 4}, {37, 23, 13}};
  for (int effect = 96; effect <= 100; ++effect) {
    for (const auto& size : sizes) {
      SCOPED_TRACE(::testing::Message() << effect << " at " << size[0] << "x" << size[1]);
      const EffectRun run = runEffect(effect, size[0], size[1], size[2], false);
      const Rect picture{0, 0, size[0], size[1]};
      for (const auto& frame : run.frames) {
        ASSERT_EQ(frame.size(), 1u);
        EXPECT_EQ(frame[0], (RecordedCopy{PieceSource::Work, picture, picture}));
      }
    }
  }
}

TEST_F(RandomPatterns, StopAtTheSkipFlag) {
  // The flag rises during frame 4; no frame follows it.
  for (int effect = 96; effect <= 100; ++effect) {
    const EffectRun run = runEffect(effect, {119, 95, 32, false, 3});
    EXPECT_EQ(run.frames.size(), 4u) << effect;
  }
}

std::vector<int> seededOrder(std::uint64_t seed) {
  SetRandomSeed(seed);
  return stripOrder(runPattern(96, 4, 50, 50), true, 1);
}

TEST_F(RandomPatterns, TheSameSeedRepeatsTheOrderAndAnotherChangesIt) {
  EXPECT_EQ(seededOrder(77), seededOrder(77));
  EXPECT_NE(seededOrder(77), seededOrder(78));
  ClearRandomSeed();
  const std::vector<int> first = stripOrder(runPattern(96, 4, 50, 50), true, 1);
  Randomize();
  EXPECT_NE(stripOrder(runPattern(96, 4, 50, 50), true, 1), first);
}

// A whole transition on its worker thread while the UI thread keeps drawing from the
// process-wide generator (as its random effect numbers and item order do).
std::vector<int> orderOnTheWorker(std::uint64_t seed, int uiDrawsPerPump) {
  resetTransitionState();
  SetRandomSeed(seed);
  InlineDispatcher ui;
  VirtualClock clock;
  RecordingSurface window(4, 40, kOutsideColor);
  const TransitionServices services{ui, clock, testTransitions(), RunEffect};
  StartTransition(services, window, makeNewPicture(4, 40), 96, 0, 40, false);
  while (testTransitions().TransRunning.load()) {
    ui.processMessages();
    for (int draw = 0; draw < uiDrawsPerPump; ++draw) Random(1000);
  }
  EXPECT_TRUE(ui.pumpUntilFinished());
  PatternRun run;
  for (const CopyRecord& copy : window.copies()) {
    if (copy.frame > 0) run.frames.push_back(copy.surfaceAfter);  // not the final copy
  }
  return stripOrder(run, true, 1);
}

TEST_F(RandomPatterns, ASeededRunRepeatsWhateverTheUiThreadDraws) {
  const std::vector<int> quiet = orderOnTheWorker(2024, 0);
  ASSERT_EQ(quiet.size(), 40u);
  EXPECT_EQ(orderOnTheWorker(2024, 3), quiet);
  EXPECT_EQ(orderOnTheWorker(2024, 17), quiet);
}

}  // namespace
}  // namespace glimmer::test
