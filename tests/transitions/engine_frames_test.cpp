/*
 * Tests the frame machinery that the effects run on: the paint calls, the wait between frames and
 * the two loops that drive an effect. The fixture supplies a recording surface, an inline
 * dispatcher and a virtual clock, so time passes only when a test or a wait advances it. The abort
 * and skip flags live in the state shared through testTransitions(), which is why they are reset
 * around each test and also inside loops that need a fresh start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "core/transitions/transition_frames.h"
#include "transition_test_support.h"

namespace glimmer {
namespace {

using test::PictureRole;

class FramesTest : public ::testing::Test {
 protected:
  void SetUp() override { test::resetTransitionState(); }
  void TearDown() override { test::resetTransitionState(); }

  // The picture is 6 x 4 and the surface 8 x 6, which leaves a border where stray writes would
  // show. The tags 0xA1 and 0xB2 tell the new picture from the old one.
  TransitionFrames makeFrames(int frameDelay, int steps = 4) {
    return TransitionFrames(test::taggedPicture(6, 4, 0xA1), test::taggedPicture(6, 4, 0xB2),
                            surface, ui, clock, test::testTransitions(), frameDelay, steps);
  }

  test::RecordingSurface surface{8, 6};
  test::InlineDispatcher ui;
  test::VirtualClock clock;
};

TEST_F(FramesTest, PaintsCopyTheNamedPictureBetweenTheHandOverRectangles) {
  TransitionFrames frames = makeFrames(0);
  surface.watch(&frames);
  // Given a tag of its own, so that a copy of the work picture cannot pass for one of the other
  // two.
  frames.WorkPicture = test::taggedPicture(6, 4, 0xC3);
  struct PaintCase {
    void (TransitionFrames::*paint)();
    PictureRole role;
    Rect src;
    Rect dst;
  };
  const std::vector<PaintCase> cases = {
      {&TransitionFrames::PaintNew, PictureRole::New, {1, 1, 3, 2}, {4, 3, 6, 4}},
      {&TransitionFrames::PaintOld, PictureRole::Old, {0, 0, 6, 4}, {0, 0, 6, 4}},
      {&TransitionFrames::PaintWork, PictureRole::Work, {2, 0, 3, 4}, {0, 0, 2, 8}},
  };
  for (const PaintCase& c : cases) {
    // The paint calls take no arguments: they read both rectangles from these fields, which must
    // be set before each call.
    frames.SrcRect = c.src;
    frames.DstRect = c.dst;
    (frames.*c.paint)();
    const test::CopyRecord& copy = surface.copies().back();
    EXPECT_EQ(copy.source, c.role);
    EXPECT_EQ(copy.srcRect, c.src);
    EXPECT_EQ(copy.dstRect, c.dst);
  }
  // The stretched work column landed over the whole destination.
  EXPECT_EQ(surface.screen().pixel(1, 5), frames.WorkPicture.pixel(2, 2));
  EXPECT_EQ(surface.screen().pixel(6, 0), 0xFF101010u);  // outside every destination
}

TEST_F(FramesTest, AComposedFrameShowsTheSamePixelsWhetherTheWindowComposesItOrNot) {
  // The window (8 x 6) is larger than the picture (6 x 4): nothing beyond the picture is written,
  // nor beyond the destination, and the copy is recorded as the work picture's in both cases.
  const Rect destinations[] = {{0, 0, 6, 4}, {1, 1, 4, 3}, {-2, 2, 10, 9}};
  for (const bool inPlace : {true, false}) {
    for (const Rect& destination : destinations) {
      SCOPED_TRACE(::testing::Message() << "in place " << inPlace << " at " << destination.left
                                        << "," << destination.top);
      test::resetTransitionState();
      // A new window for each case, since the checks expect exactly one copy and an untouched
      // background.
      test::RecordingSurface window{8, 6};
      window.composeInPlace(inPlace);
      TransitionFrames frames(test::taggedPicture(6, 4, 0xA1), test::taggedPicture(6, 4, 0xB2),
                              window, ui, clock, test::testTransitions(), 0, 4);
      window.watch(&frames);
      frames.DstRect = destination;
      frames.paintComposed([&frames](Bitmap32& pixels, const Rect& area) {
        for (int y = area.top; y < area.bottom; ++y) {
          for (int x = area.left; x < area.right; ++x) {
            // The two pictures differ only in their tag, so the XOR cancels the rest and leaves
            // 0xA1 ^ 0xB2 = 0x13 in the top byte. That is the value expected below.
            pixels.setPixel(x, y, frames.NewPicture.pixel(x, y) ^ frames.OldPicture.pixel(x, y));
          }
        }
      });
      ASSERT_EQ(window.copies().size(), 1u);
      EXPECT_EQ(window.copies()[0].source, PictureRole::Work);
      EXPECT_EQ(window.copies()[0].srcRect, destination);
      EXPECT_EQ(window.copies()[0].dstRect, destination);
      for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
          const bool composed =
              x >= std::max(destination.left, 0) && x < std::min(destination.right, 6) &&
              y >= std::max(destination.top, 0) && y < std::min(destination.bottom, 4);
          const Pixel32 expected = composed ? 0x13000000u : 0xFF101010u;
          EXPECT_EQ(window.screen().pixel(x, y), expected) << x << "," << y;
        }
      }
    }
  }
}

TEST_F(FramesTest, StepCountsBelowOneAreClampedAndTheWorkPictureMatchesTheNewOne) {
  // Zero steps are asked for, and the count must come out as 1.
  TransitionFrames frames = makeFrames(0, 0);
  EXPECT_EQ(frames.TransSteps, 1);
  EXPECT_EQ(frames.PicWidth, 6);
  EXPECT_EQ(frames.PicHeight, 4);
  EXPECT_EQ(frames.WorkPicture.width(), 6);
  EXPECT_EQ(frames.WorkPicture.height(), 4);
}

// One wait: the clock's start value, the time the frame itself used up, and how often and how long
// the wait should then sleep. A null flag means that nothing interrupts it.
struct FrameWaitCase {
  const char* name;
  std::uint32_t frameStart;
  int frameDelay;
  std::uint32_t elapsedBeforeWait;
  std::atomic<bool>* flag;
  int expectedSleeps;
  std::uint32_t expectedTicksSlept;
};

TEST_F(FramesTest, FrameWaitSleepsUntilTheDelayHasPassedOrAFlagIsSet) {
  // The wait sleeps one tick at a time and at least once. After 5 of 9 ticks there are 4 sleeps
  // left, and after 20 there is still one. Without a delay that one sleep takes 0 ticks. In the
  // wrapping case the clock runs from 0xFFFFFFFA to 4, so the elapsed time has to be an unsigned
  // difference.
  const std::vector<FrameWaitCase> cases = {
      {"quick frame", 0, 9, 0, nullptr, 9, 9},
      {"partly spent", 0, 9, 5, nullptr, 4, 4},
      {"frame longer than the delay still sleeps once", 0, 9, 20, nullptr, 1, 1},
      {"no delay yields once", 0, 0, 0, nullptr, 1, 0},
      {"negative delay yields once", 0, -5, 0, nullptr, 1, 0},
      {"tick count wraps during the frame", 0xFFFFFFFAu, 10, 0, nullptr, 10, 10},
      {"abort", 0, 9, 0, &test::testTransitions().TransAbort, 1, 1},
      {"skip", 0, 9, 0, &test::testTransitions().TransSkip, 1, 1},
  };
  for (const FrameWaitCase& c : cases) {
    test::resetTransitionState();
    test::VirtualClock caseClock(c.frameStart);
    TransitionFrames frames(test::taggedPicture(2, 2, 1), test::taggedPicture(2, 2, 2), surface, ui,
                            caseClock, test::testTransitions(), c.frameDelay, 4);
    // Marks the start from which the delay is measured. It has to come before the advance, which
    // stands for the time the frame spent drawing.
    frames.startFrame();
    caseClock.advance(c.elapsedBeforeWait);
    if (c.flag != nullptr) c.flag->store(true);
    // Read after the advance, so only the ticks slept inside the wait are counted.
    const std::uint32_t before = caseClock.tickCount();
    frames.FrameWait();
    EXPECT_EQ(caseClock.sleepCount(), c.expectedSleeps) << c.name;
    EXPECT_EQ(caseClock.tickCount() - before, c.expectedTicksSlept) << c.name;
  }
}

TEST_F(FramesTest, StepperLoopEndsWhenNoStepsRemainAndWaitsBetweenFramesOnly) {
  TransitionFrames frames = makeFrames(0);
  int calls = 0;
  RunStepperLoop(frames, [&] { return ++calls < 5; });
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(frames.FrameNumber, 5);
  // With no delay each wait is a single sleep, so 4 sleeps for 5 frames show that none follows the
  // last frame.
  EXPECT_EQ(clock.sleepCount(), 4);
}

TEST_F(FramesTest, StepperLoopEndsAfterTheFrameInWhichAFlagWasSet) {
  TransitionFrames frames = makeFrames(0);
  int calls = 0;
  // The step function claims that there is always more to do, so only the flag can end this loop.
  // The frame that sets it still finishes.
  RunStepperLoop(frames, [&] {
    if (++calls == 2) test::testTransitions().TransSkip.store(true);
    return true;
  });
  EXPECT_EQ(calls, 2);
}

struct CounterCase {
  int first;
  int last;
  int step;
  std::vector<int> expected;
};

TEST_F(FramesTest, CounterLoopRunsThroughItsRangeInEitherDirection) {
  // The last value is included only if the steps land on it: 0 to 9 by 5 stops at 5. The two cases
  // at the limits of int require the loop to end without computing the next counter, as that
  // addition would overflow.
  const std::vector<CounterCase> cases = {
      {1, 4, 1, {1, 2, 3, 4}},
      {4, 1, -1, {4, 3, 2, 1}},
      {0, 10, 5, {0, 5, 10}},
      {0, 9, 5, {0, 5}},
      {1, 0, 1, {}},
      {1, 4, 0, {}},  // a zero step would never end
      {INT_MAX - 1, INT_MAX, 1, {INT_MAX - 1, INT_MAX}},
      {INT_MIN + 1, INT_MIN, -1, {INT_MIN + 1, INT_MIN}},
  };
  for (const CounterCase& c : cases) {
    // New for each case, so that FrameNumber counts this loop alone. A range without values must
    // leave it at 0.
    TransitionFrames frames = makeFrames(0);
    std::vector<int> seen;
    RunCounterLoop(frames, c.first, c.last, c.step, [&](int counter) { seen.push_back(counter); });
    EXPECT_EQ(seen, c.expected) << c.first << ".." << c.last << " by " << c.step;
    EXPECT_EQ(frames.FrameNumber, static_cast<int>(c.expected.size()));
  }
}

TEST_F(FramesTest, CounterLoopStopsOnAFlagBeforeTheNextFrame) {
  TransitionFrames frames = makeFrames(0);
  std::vector<int> seen;
  // This form takes no step and counts up by one.
  RunCounterLoop(frames, 1, 10, [&](int counter) {
    seen.push_back(counter);
    if (counter == 2) test::testTransitions().TransAbort.store(true);
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));

  // The flag is still set from the first loop, so the second one must not run even its first
  // frame.
  seen.clear();
  RunCounterLoop(frames, 1, 10, [&](int counter) { seen.push_back(counter); });
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace glimmer
