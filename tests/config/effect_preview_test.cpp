/*
 * Checks the small effect preview: a click on the list makes a request, and a later timer tick
 * starts the highlighted effect on its own thread. The tests give the ticks by hand and usually
 * swap the real effects for a function that records what it was asked to do. They then handle
 * queued messages until that thread has ended, and look at the records, the request and the pixels
 * on the surface.
 */
#include "core/config/effect_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "core/config/sample_pictures.h"
#include "core/platform/bitmap_window_surface.h"
#include "core/platform/queued_ui_dispatcher.h"
#include "core/platform/virtual_tick_clock.h"
#include "core/transitions/effect_registry.h"
#include "core/transitions/transition_frames.h"

namespace glimmer {
namespace {

// One timer whose ticks the test gives by hand.
class HandTimers : public TimerFactory {
 public:
  // Keeps its state in the factory, so a test can still read it after the preview has destroyed
  // its timer.
  class Backend : public TimerBackend {
   public:
    explicit Backend(HandTimers& owner) : owner_(owner) {}
    void start(std::uint32_t intervalMs) override {
      owner_.running = true;
      owner_.intervalMs = intervalMs;
    }
    void stop() override { owner_.running = false; }

   private:
    HandTimers& owner_;
  };

  std::unique_ptr<TimerBackend> createTimer(std::function<void()> onTick) override {
    // There is room for one callback, so creating a second timer would replace the first one's.
    // Tests call it directly, whether or not the timer is running.
    tick = std::move(onTick);
    return std::make_unique<Backend>(*this);
  }

  std::function<void()> tick;
  bool running = false;
  std::uint32_t intervalMs = 0;
};

// Written on the transition's thread and read on the test's, hence the atomics. A value of -1
// means that no effect has run.
struct Started {
  std::atomic<int> count{0};
  std::atomic<int> effectNo{-1};
  std::atomic<int> steps{-1};
  std::atomic<bool> hold{false};
};

// The recording function has no parameter for a test object, so its records are global.
Started started;

// Records what the engine asked for; while hold is set, runs until told to stop.
void recordingFamily(TransitionFrames& frames, int effectNo) {
  started.effectNo = effectNo;
  started.steps = frames.TransSteps;
  // Counted last, so whoever sees the new count also sees the effect number and steps that belong
  // to it.
  started.count.fetch_add(1);
  while (started.hold.load() && !frames.stopRequested())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class EffectPreviewTest : public testing::Test {
 protected:
  // The records outlive each test and must be reset, or one test would see another's runs.
  EffectPreviewTest() {
    started.count = 0;
    started.effectNo = -1;
    started.steps = -1;
    started.hold = false;
  }

  std::unique_ptr<EffectPreview> makePreview(EffectRunner runner) {
    return std::make_unique<EffectPreview>(EffectPreviewServices{ui_, clock_, timers_, runner},
                                           surface_);
  }

  // Lets the preview's transition finish and its thread object go.
  void finish(const EffectPreview& preview) {
    // Uses real time, not the virtual clock, so a thread that does not end fails the test after 20
    // seconds instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (preview.transitionControl().LiveThreads.load() > 0 &&
           std::chrono::steady_clock::now() < deadline)
      ui_.processMessagesFor(std::chrono::milliseconds(10));
    // A fatal assertion leaves only this function. The calling test goes on.
    ASSERT_EQ(preview.transitionControl().LiveThreads.load(), 0);
  }

  // A test's preview is a local variable and is destroyed before these members, which it uses
  // until its end.
  QueuedUiDispatcher ui_;
  VirtualTickClock clock_;
  HandTimers timers_;
  // The same size as the samples, so screen and sample can be compared pixel by pixel.
  BitmapWindowSurface surface_{119, 95};
};

TEST_F(EffectPreviewTest, StartShowsTheSecondSampleAndRunsTheTimerEvery200Ms) {
  auto preview = makePreview(recordingFamily);
  EXPECT_FALSE(timers_.running);
  preview->start();
  EXPECT_TRUE(timers_.running);
  EXPECT_EQ(timers_.intervalMs, 200u);
  EXPECT_TRUE(surface_.screen().pixels().size() == preview->ImgPT2().pixels().size() &&
              std::ranges::equal(surface_.screen().pixels(), preview->ImgPT2().pixels()));
}

TEST_F(EffectPreviewTest, TheSamplesAreDistinctPicturesOfThePreviewsSize) {
  const Bitmap32 first = MakeImgPT1();
  const Bitmap32 second = MakeImgPT2();
  EXPECT_EQ(first.bounds(), (Rect{0, 0, 119, 95}));
  EXPECT_EQ(second.bounds(), (Rect{0, 0, 119, 95}));
  EXPECT_FALSE(std::ranges::equal(first.pixels(), second.pixels()));
}

TEST_F(EffectPreviewTest, TicksWithoutAClickStartNothing) {
  auto preview = makePreview(recordingFamily);
  preview->start();
  preview->setSelectedIndex(4);
  timers_.tick();
  timers_.tick();
  EXPECT_EQ(started.count.load(), 0);
  EXPECT_FALSE(preview->PreviewPending());
}

TEST_F(EffectPreviewTest, AClickWithoutAHighlightedItemStaysPending) {
  auto preview = makePreview(recordingFamily);
  preview->start();
  preview->lbEffectsClick();
  timers_.tick();
  EXPECT_EQ(started.count.load(), 0);
  // The tick must not use up the request while nothing is highlighted. Once item 0 is selected,
  // the next tick plays effect 1 without another click.
  EXPECT_TRUE(preview->PreviewPending());
  preview->setSelectedIndex(0);
  timers_.tick();
  finish(*preview);
  EXPECT_EQ(started.count.load(), 1);
  EXPECT_EQ(started.effectNo.load(), 1);
}

TEST_F(EffectPreviewTest, EachClickPlaysTheHighlightedEffectOnceIn32StepsAlternatingSamples) {
  auto preview = makePreview(RunEffect);
  preview->start();
  // The first, a middle and the last index, which stand for effects 1, 58 and 120.
  for (const int index : {0, 57, 119}) {
    // Read before the tick, which flips it: the old value tells which sample this run plays.
    const bool second = preview->PreviewSecond();
    preview->setSelectedIndex(index);
    preview->lbEffectsClick();
    timers_.tick();
    EXPECT_FALSE(preview->PreviewPending());
    EXPECT_NE(preview->PreviewSecond(), second);
    finish(*preview);
    // The final copy leaves the sample that was played on the preview.
    const Bitmap32& played = second ? preview->ImgPT2() : preview->ImgPT1();
    EXPECT_TRUE(std::ranges::equal(surface_.screen().pixels(), played.pixels())) << index;
    timers_.tick();  // nothing pending: nothing starts
    EXPECT_FALSE(preview->transitionControl().TransRunning.load());
  }
}

TEST_F(EffectPreviewTest, UsesTheEngineWithThePreviewsStepCountAndTheEffectOfTheItem) {
  auto preview = makePreview(recordingFamily);
  preview->start();
  preview->setSelectedIndex(41);
  preview->lbEffectsClick();
  timers_.tick();
  finish(*preview);
  // Effects are numbered from 1 and list items from 0, so item 41 is effect 42.
  EXPECT_EQ(started.effectNo.load(), 42);
  EXPECT_EQ(started.steps.load(), 32);
}

TEST_F(EffectPreviewTest, AClickDuringAPreviewStopsItAndTheNextTickPlaysTheNewChoice) {
  auto preview = makePreview(recordingFamily);
  preview->start();
  // Keeps the first run going until it is told to stop, so the second click is certain to arrive
  // during it.
  started.hold = true;
  preview->setSelectedIndex(2);
  preview->lbEffectsClick();
  timers_.tick();
  ASSERT_TRUE(preview->transitionControl().TransRunning.load());
  preview->setSelectedIndex(9);
  preview->lbEffectsClick();
  // The click itself asks the running preview to stop, without waiting for a tick.
  EXPECT_TRUE(preview->transitionControl().TransAbort.load());
  timers_.tick();  // the stopped preview may still be ending: the request waits
  finish(*preview);
  EXPECT_TRUE(std::ranges::equal(surface_.screen().pixels(), preview->ImgPT1().pixels()))
      << "the stopped preview still makes its final copy";
  // Cleared before the next tick so that the second run ends by itself. Otherwise nothing would
  // stop it and finish() would run into its deadline.
  started.hold = false;
  timers_.tick();
  finish(*preview);
  EXPECT_EQ(started.count.load(), 2);
  // Item 9 is effect 10. Two runs in total show that the waiting request was played once and not
  // lost.
  EXPECT_EQ(started.effectNo.load(), 10);
}

TEST_F(EffectPreviewTest, ClosingDuringAPreviewStopsItAndWaitsForItsThread) {
  auto preview = makePreview(recordingFamily);
  preview->start();
  started.hold = true;
  preview->setSelectedIndex(0);
  preview->lbEffectsClick();
  timers_.tick();
  ASSERT_TRUE(preview->transitionControl().TransRunning.load());
  // The hold is still set, so the effect can end only through a stop request. If destruction
  // waited without making one, this line would hang.
  preview.reset();
  EXPECT_FALSE(timers_.running);
}

}  // namespace
}  // namespace glimmer
