#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/transitions/effect_registry.h"
#include "core/transitions/random_effect.h"
#include "core/transitions/start_transition.h"
#include "core/transitions/trans_thread.h"
#include "core/transitions/transition_control.h"
#include "core/transitions/transition_random.h"
#include "transition_test_support.h"

namespace glimmer {
namespace {

using test::CopyRecord;
using test::PictureRole;

// Written by the worker and read by the test thread, hence atomic. The value -1 means that no
// family was called.
std::atomic<int> receivedEffect{-1};

// Paints nothing, so every copy seen in a test with this family comes from the engine itself.
void recordEffect(TransitionFrames&, int effectNo) {
  receivedEffect.store(effectNo);
}

// One column of the new picture per frame, TransSteps frames.
void columnFamily(TransitionFrames& frames, int) {
  // Both bounds are included, so 6 steps run k = 0 to 5. The remainder keeps the column inside the
  // picture when there are more steps than columns: with a width of 12, k = 13 paints column 1
  // again.
  RunCounterLoop(frames, 0, frames.TransSteps - 1, [&](int k) {
    const int x = k % frames.PicWidth;
    frames.SrcRect = frames.DstRect = {x, 0, x + 1, frames.PicHeight};
    frames.PaintNew();
  });
}

// The old picture whole in frame 1, then the new picture whole in frame 2.
void oldThenNewFamily(TransitionFrames& frames, int) {
  // The bounds are fixed, so this family makes two frames whatever step count the transition was
  // started with.
  RunCounterLoop(frames, 1, 2, [&](int k) {
    frames.SrcRect = frames.DstRect = {0, 0, frames.PicWidth, frames.PicHeight};
    if (k == 1) {
      frames.PaintOld();
    } else {
      frames.PaintNew();
    }
  });
}

// Makes one 1 by 1 copy before it throws. Its rectangle differs from the whole picture, so a test
// can tell it from a final copy.
void failingFamily(TransitionFrames& frames, int) {
  frames.startFrame();
  frames.SrcRect = frames.DstRect = {0, 0, 1, 1};
  frames.PaintNew();
  throw std::runtime_error("drawing object could not be made");
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::resetTransitionState();
    receivedEffect.store(-1);
    SetRandomSeed(7);
  }
  void TearDown() override {
    // A worker may still use the surface and the picture, so it has to end before the fixture's
    // members are destroyed, and before the reset below touches the control it runs on.
    EXPECT_TRUE(ui.pumpUntilFinished());
    ClearRandomSeed();
    test::resetTransitionState();
  }

  TransitionServices services(EffectRunner runner) {
    return {ui, clock, test::testTransitions(), runner};
  }

  // The picture is smaller than the 20 by 16 surface, which leaves a margin to the right and below
  // where stray painting would show.
  const Rect pictureRect{0, 0, 12, 9};
  Bitmap32 picture = test::taggedPicture(12, 9, 0xA1);
  test::RecordingSurface surface{20, 16};
  // Copied from surface, so it must stay declared after it: members are initialised in declaration
  // order.
  Bitmap32 initialScreen = surface.screen();
  test::InlineDispatcher ui;
  test::VirtualClock clock;
};

TEST_F(EngineTest, EmptyEffectSetCopiesAtOnceOnTheCallersThreadWithoutAThread) {
  const TTransThread* thread =
      StartTransition(services(recordEffect), surface, picture, RandomEffect(""), 9, 32, false);
  EXPECT_EQ(thread, nullptr);
  EXPECT_FALSE(test::testTransitions().TransRunning.load());
  EXPECT_EQ(test::testTransitions().CurrentTransThread.load(), nullptr);
  EXPECT_EQ(test::testTransitions().LiveThreads.load(), 0);
  EXPECT_EQ(receivedEffect.load(), -1);
  ASSERT_EQ(surface.copies().size(), 1u);
  EXPECT_EQ(surface.copies()[0].thread, std::this_thread::get_id());
  EXPECT_EQ(surface.copies()[0].dstRect, pictureRect);
  EXPECT_TRUE(test::sameInRect(surface.screen(), picture, pictureRect));
  EXPECT_TRUE(test::sameOutsideRect(surface.screen(), initialScreen, pictureRect));
}

TEST_F(EngineTest, FramesAndFinalCopyRunOnTheUiThreadThenTheHandler) {
  TTransThread* thread = StartTransition(services(columnFamily), surface, picture, 7, 9, 6, false);
  ASSERT_NE(thread, nullptr);
  // These checks cannot race with the end of the transition: its first copy needs this thread,
  // which has not pumped any messages yet.
  EXPECT_EQ(test::testTransitions().CurrentTransThread.load(), thread);
  EXPECT_TRUE(test::testTransitions().TransRunning.load());
  EXPECT_EQ(thread->frames().TransSteps, 6);

  int handlerRuns = 0;
  // These start with values that the checks below reject, so they fail if the handler never sets
  // them.
  std::size_t copiesBeforeHandler = 0;
  bool runningInHandler = true;
  const TTransThread* currentInHandler = thread;
  // The thread object is freed once its handler has run, so the handler saves what it sees in
  // locals and the pointer is not followed after the pump.
  thread->OnTerminate = [&] {
    ++handlerRuns;
    EXPECT_TRUE(ui.onUiThread());
    copiesBeforeHandler = surface.copies().size();
    runningInHandler = test::testTransitions().TransRunning.load();
    currentInHandler = test::testTransitions().CurrentTransThread.load();
  };
  ASSERT_TRUE(ui.pumpUntilFinished());

  EXPECT_EQ(handlerRuns, 1);
  EXPECT_FALSE(runningInHandler);
  EXPECT_EQ(currentInHandler, nullptr);
  EXPECT_EQ(test::testTransitions().LiveThreads.load(), 0);
  const std::vector<CopyRecord>& copies = surface.copies();
  // Six column frames and the final copy of the whole picture.
  ASSERT_EQ(copies.size(), 7u);
  EXPECT_EQ(copiesBeforeHandler, 7u);
  for (int k = 0; k < 6; ++k) {
    // Frame numbers start at 1 while the loop counter starts at 0, so column 0 belongs to frame 1.
    EXPECT_EQ(copies[k].frame, k + 1);
    EXPECT_EQ(copies[k].source, PictureRole::New);
    EXPECT_EQ(copies[k].dstRect, (Rect{k, 0, k + 1, 9}));
  }
  EXPECT_EQ(copies.back().source, PictureRole::New);
  EXPECT_EQ(copies.back().srcRect, pictureRect);
  EXPECT_EQ(copies.back().dstRect, pictureRect);
  for (const CopyRecord& copy : copies) EXPECT_EQ(copy.thread, std::this_thread::get_id());
  EXPECT_TRUE(test::sameInRect(surface.screen(), picture, pictureRect));
}

TEST_F(EngineTest, OldPictureIsWhatTheWindowShowedAndNothingOutsideThePictureChanges) {
  // Tagged opaque: what is read back from a window is opaque, as a screen is.
  surface.screen() = test::taggedPicture(20, 16, 0xFF);
  initialScreen = surface.screen();
  StartTransition(services(oldThenNewFamily), surface, picture, 3, 0, 4, false);
  ASSERT_TRUE(ui.pumpUntilFinished());

  ASSERT_EQ(surface.copies().size(), 3u);
  EXPECT_EQ(surface.copies()[0].source, PictureRole::Old);
  EXPECT_TRUE(test::sameInRect(surface.surfaceAfterFrame(1), initialScreen, {0, 0, 20, 16}));
  EXPECT_TRUE(test::sameInRect(surface.screen(), picture, pictureRect));
  EXPECT_TRUE(test::sameOutsideRect(surface.screen(), initialScreen, pictureRect));
}

struct StopCase {
  const char* name;
  bool abort;
  bool skip;
  bool noFinalCopy;
};

TEST_F(EngineTest, StopFlagsEndTheFramesAndOnlyNoFinalCopyLeavesTheLastFrame) {
  const std::vector<StopCase> cases = {
      {"skip", false, true, false},
      {"abort", true, false, false},
      {"abort without final copy", true, false, true},
  };
  for (const StopCase& c : cases) {
    // The flags raised in one case would still be set in the next.
    test::resetTransitionState();
    test::RecordingSurface caseSurface(20, 16);
    // The callback runs within the third frame's copy, while the worker waits for it. The flags
    // are therefore set before a fourth frame can start, which makes the count of exactly 3 frames
    // reliable.
    caseSurface.onCopy([&](const CopyRecord& copy) {
      if (copy.frame != 3) return;
      // Set before the abort flag, so that it is already in place when the worker notices the
      // abort.
      if (c.noFinalCopy) test::testTransitions().TransNoFinalCopy.store(true);
      if (c.abort) test::testTransitions().TransAbort.store(true);
      if (c.skip) test::testTransitions().TransSkip.store(true);
    });
    bool handlerRan = false;
    TTransThread* thread =
        StartTransition(services(columnFamily), caseSurface, picture, 9, 9, 50, false);
    ASSERT_NE(thread, nullptr);
    thread->OnTerminate = [&] { handlerRan = true; };
    ASSERT_TRUE(ui.pumpUntilFinished()) << c.name;

    EXPECT_TRUE(handlerRan) << c.name;
    EXPECT_EQ(caseSurface.framesWithCopies(), 3) << c.name;
    const std::size_t frameCopies = 3;
    if (c.noFinalCopy) {
      EXPECT_EQ(caseSurface.copies().size(), frameCopies) << c.name;
      EXPECT_TRUE(
          test::sameInRect(caseSurface.screen(), caseSurface.surfaceAfterFrame(3), {0, 0, 20, 16}));
      // Only 3 of the 12 columns were painted, so the window must still differ from the new
      // picture.
      EXPECT_FALSE(test::sameInRect(caseSurface.screen(), picture, pictureRect)) << c.name;
    } else {
      ASSERT_EQ(caseSurface.copies().size(), frameCopies + 1) << c.name;
      EXPECT_EQ(caseSurface.copies().back().dstRect, pictureRect) << c.name;
      EXPECT_TRUE(test::sameInRect(caseSurface.screen(), picture, pictureRect)) << c.name;
    }
  }
}

// The flag is set before the start, and neither the start nor the end of a transition clears it.
// The three copies are the three frames alone.
TEST_F(EngineTest, NoFinalCopyStaysSetForLaterTransitions) {
  test::testTransitions().TransNoFinalCopy.store(true);
  StartTransition(services(columnFamily), surface, picture, 9, 0, 3, true);
  ASSERT_TRUE(ui.pumpUntilFinished());
  EXPECT_TRUE(test::testTransitions().TransNoFinalCopy.load());
  EXPECT_EQ(surface.copies().size(), 3u);
}

TEST_F(EngineTest, AFailureEndsTheTransitionSilentlyWithoutFinalCopy) {
  struct FailureCase {
    const char* name;
    EffectRunner runner;
    bool failingPaint;
  };
  const std::vector<FailureCase> cases = {
      {"family throws", failingFamily, false},
      {"window copy throws on the UI thread", columnFamily, true},
  };
  for (const FailureCase& c : cases) {
    test::resetTransitionState();
    test::RecordingSurface caseSurface(20, 16);
    if (c.failingPaint) {
      // The surface records a copy before it calls this, so the failing copy is still counted and
      // both cases expect exactly one record.
      caseSurface.onCopy([](const CopyRecord& copy) {
        if (copy.frame == 1) throw std::runtime_error("device lost");
      });
    }
    bool handlerRan = false;
    TTransThread* thread =
        StartTransition(services(c.runner), caseSurface, picture, 1, 0, 5, false);
    ASSERT_NE(thread, nullptr);
    thread->OnTerminate = [&] { handlerRan = true; };
    ASSERT_TRUE(ui.pumpUntilFinished()) << c.name;

    EXPECT_TRUE(handlerRan) << c.name;
    EXPECT_FALSE(test::testTransitions().TransRunning.load()) << c.name;
    EXPECT_EQ(test::testTransitions().CurrentTransThread.load(), nullptr) << c.name;
    EXPECT_EQ(test::testTransitions().LiveThreads.load(), 0) << c.name;
    ASSERT_EQ(caseSurface.copies().size(), 1u) << c.name;  // no final copy after the failure
    EXPECT_NE(caseSurface.copies()[0].dstRect, pictureRect) << c.name;
  }
}

TEST_F(EngineTest, NumbersOutside0To120BecomeRandomEffectsInTheThread) {
  for (int effect : {121, 200, 255, -1, INT_MAX, INT_MIN}) {
    // Puts the marker back, so that a number left by the previous round cannot pass for a result
    // of this one.
    receivedEffect.store(-1);
    EXPECT_EQ(StartTransition(services(recordEffect), surface, picture, effect, 0, 4, true),
              nullptr);
    EXPECT_FALSE(test::testTransitions().TransRunning.load());
    EXPECT_GE(receivedEffect.load(), 1) << effect;
    EXPECT_LE(receivedEffect.load(), 120) << effect;
  }
  // Numbers within 1 to 120 must reach the family unchanged.
  for (int effect : {1, 64, 120}) {
    StartTransition(services(recordEffect), surface, picture, effect, 0, 4, true);
    EXPECT_EQ(receivedEffect.load(), effect);
  }
}

// The set holds the bytes 200, 255 and 121, which RandomEffect hands on as they are. A fixed
// replacement for each byte could give at most 3 different effects, so more than 5 shows that a
// new one is drawn each time.
TEST_F(EngineTest, AnEffectSetOfBytesAbove120GivesEffects1To120) {
  std::set<int> effects;
  for (int i = 0; i < 30; ++i) {
    StartTransition(services(recordEffect), surface, picture, RandomEffect("\xC8\xFF\x79"), 0, 4,
                    true);
    ASSERT_GE(receivedEffect.load(), 1);
    ASSERT_LE(receivedEffect.load(), 120);
    effects.insert(receivedEffect.load());
  }
  EXPECT_GT(effects.size(), 5u);
}

// The frames need the UI thread, which is the one waiting here, so StartTransition has to serve
// the message queue itself. Eight frames and the final copy make 9.
TEST_F(EngineTest, WaitReturnsWhenTheTransitionHasEnded) {
  EXPECT_EQ(StartTransition(services(columnFamily), surface, picture, 4, 9, 8, true), nullptr);
  EXPECT_FALSE(test::testTransitions().TransRunning.load());
  EXPECT_EQ(test::testTransitions().CurrentTransThread.load(), nullptr);
  EXPECT_EQ(surface.copies().size(), 9u);
  EXPECT_TRUE(test::sameInRect(surface.screen(), picture, pictureRect));
}

TEST_F(EngineTest, StartingWhileOneRunsSkipsTheRunningOneFirst) {
  // With 1000 steps the first transition cannot be over when the second starts, and a total below
  // 100 copies proves that it was cut short.
  StartTransition(services(columnFamily), surface, picture, 4, 9, 1000, false);
  const Bitmap32 second = test::taggedPicture(12, 9, 0xB2);
  StartTransition(services(columnFamily), surface, second, 4, 9, 3, true);
  ASSERT_TRUE(ui.pumpUntilFinished());

  EXPECT_LT(surface.copies().size(), 100u);
  // The first ended with its final copy before the second began from that picture.
  const auto firstFinal =
      std::find_if(surface.copies().begin(), surface.copies().end(),
                   [&](const CopyRecord& copy) { return copy.dstRect == pictureRect; });
  // The column frames are one pixel wide, so the first copy that covers the whole picture is the
  // first transition's final copy.
  ASSERT_NE(firstFinal, surface.copies().end());
  EXPECT_TRUE(test::sameInRect(firstFinal->surfaceAfter, picture, pictureRect));
  EXPECT_TRUE(test::sameInRect(surface.screen(), second, pictureRect));
}

// The configuration dialog's live preview runs on its own control: starting it does not skip
// the slideshow's transition, and stopping it leaves the slideshow's running.
TEST_F(EngineTest, TransitionsOfTwoControlsRunSideBySideWithoutTouchingEachOther) {
  // Declared before the surface, which keeps a pointer to it. Passing this control lets the
  // surface look up the frames of the preview's own worker and not the slideshow's.
  TransitionControl preview;
  test::RecordingSurface previewSurface{20, 16, 0xFF101010, preview};
  TTransThread* slideshow =
      StartTransition(services(columnFamily), surface, picture, 7, 9, 6, false);
  ASSERT_NE(slideshow, nullptr);
  const TransitionServices previewServices{ui, clock, preview, columnFamily};
  TTransThread* previewThread =
      StartTransition(previewServices, previewSurface, picture, 7, 9, 40, false);
  ASSERT_NE(previewThread, nullptr);
  EXPECT_FALSE(test::testTransitions().TransSkip.load());
  EXPECT_EQ(preview.CurrentTransThread.load(), previewThread);
  EXPECT_EQ(test::testTransitions().CurrentTransThread.load(), slideshow);

  preview.TransAbort.store(true);
  // This pump watches only the shared test control, so the loop after it waits for the preview's
  // worker, which still uses objects local to this test.
  ASSERT_TRUE(ui.pumpUntilFinished());
  while (preview.LiveThreads.load() > 0) ui.processMessagesFor(std::chrono::milliseconds(20));

  EXPECT_FALSE(test::testTransitions().TransAbort.load());
  EXPECT_EQ(surface.copies().size(), 7u);  // six columns and the final copy
  EXPECT_LT(previewSurface.copies().size(), 41u);
  EXPECT_TRUE(test::sameInRect(previewSurface.screen(), picture, pictureRect));
  EXPECT_TRUE(test::sameInRect(surface.screen(), picture, pictureRect));
}

TEST_F(EngineTest, EffectZeroReachingTheThreadMakesOneCopyThenTheFinalCopy) {
  // StartTransition handles effect 0 without a thread, so the thread is built by hand here. The
  // running flag and the current thread are set before the start, and the pointer is taken before
  // the move empties the owner.
  test::testTransitions().TransRunning.store(true);
  auto thread = TTransThread::Create(services(recordEffect), 0, surface, picture, 0, 1);
  test::testTransitions().CurrentTransThread.store(thread.get());
  TTransThread::Start(std::move(thread));
  ASSERT_TRUE(ui.pumpUntilFinished());
  EXPECT_EQ(receivedEffect.load(), -1);
  // The worker's own copy for effect 0 and the usual final copy, both of the whole picture.
  ASSERT_EQ(surface.copies().size(), 2u);
  for (const CopyRecord& copy : surface.copies()) EXPECT_EQ(copy.dstRect, pictureRect);
}

TEST_F(EngineTest, EveryEffectEndsWithTheNewPictureWhetherItsFamilyIsBuiltOrNot) {
  for (int effect : {1, 10, 22, 23, 64, 65, 69, 83, 100, 114, 120}) {
    test::resetTransitionState();
    test::RecordingSurface caseSurface(20, 16);
    // Only the end result matters here, so a copy of the whole screen for every record is spared.
    caseSurface.keepSnapshots(false);
    const Bitmap32 before = caseSurface.screen();
    StartTransition(services(RunEffect), caseSurface, picture, effect, 0, 4, true);
    ASSERT_TRUE(ui.pumpUntilFinished()) << effect;
    EXPECT_TRUE(test::sameInRect(caseSurface.screen(), picture, pictureRect)) << effect;
    EXPECT_TRUE(test::sameOutsideRect(caseSurface.screen(), before, pictureRect)) << effect;
    EXPECT_EQ(caseSurface.copies().back().dstRect, pictureRect) << effect;
  }
}

}  // namespace
}  // namespace glimmer
