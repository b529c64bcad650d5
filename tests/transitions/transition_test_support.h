#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "core/graphics/bitmap32.h"
#include "core/platform/bitmap_window_surface.h"
#include "core/platform/queued_ui_dispatcher.h"
#include "core/platform/tick_clock.h"
#include "core/transitions/transition_control.h"
#include "core/transitions/transition_frames.h"

namespace glimmer::test {

enum class PictureRole { New, Old, Work, Other };

// One copy onto the window: which picture, which rectangles, in which frame, on which thread,
// and what the window showed right after it.
struct CopyRecord {
  PictureRole source = PictureRole::Other;
  Rect srcRect;
  Rect dstRect;
  int frame = 0;  // FrameNumber of the transition at the copy; 0 outside a family's frames
  std::thread::id thread;
  Bitmap32 surfaceAfter;
};

// The transition control the engine tests run their transitions on.
TransitionControl& testTransitions();

// A window surface in memory that records every copy. The picture a copy comes from is told
// apart by address: from the watched frames if set, otherwise from the transition thread that
// `control` runs. Copies run on the UI thread while that worker waits, so reading its frame
// state there is safe; another control's worker is not waiting, which is why each surface
// looks only at the control that paints on it.
class RecordingSurface : public BitmapWindowSurface {
 public:
  RecordingSurface(int width, int height, Pixel32 fill = 0xFF101010,
                   const TransitionControl& control = testTransitions());

  void copyRect(const Rect& destinationRect, const Bitmap32& source,
                const Rect& sourceRect) override;
  // A frame composed in place is recorded as the copy of the work picture it stands for, unless
  // composing in place is turned down (composeInPlace(false)), as a surface without pixels of
  // its own does.
  bool composeRect(const Rect& destinationRect, const FrameComposer& compose) override;
  void composeInPlace(bool accept) { composeInPlace_ = accept; }

  void watch(const TransitionFrames* frames) { watched_ = frames; }
  // Called after each recorded copy, on the copying thread (a test's way to raise a flag at a
  // chosen frame).
  void onCopy(std::function<void(const CopyRecord&)> callback) { onCopy_ = std::move(callback); }
  void keepSnapshots(bool keep) { keepSnapshots_ = keep; }

  const std::vector<CopyRecord>& copies() const { return copies_; }
  // The window after the last copy of frame; the screen itself when no copy was made in it.
  const Bitmap32& surfaceAfterFrame(int frame) const;
  // The number of distinct frames that made at least one copy.
  int framesWithCopies() const;

 private:
  PictureRole roleOf(const Bitmap32& source) const;
  const TransitionFrames* framesOfCopy() const;
  void addRecord(PictureRole source, const Rect& destinationRect, const Rect& sourceRect);

  const TransitionControl* control_;
  const TransitionFrames* watched_ = nullptr;
  std::function<void(const CopyRecord&)> onCopy_;
  bool keepSnapshots_ = true;
  bool composeInPlace_ = true;
  std::vector<CopyRecord> copies_;
};

// The UI-thread queue pumped by the test thread. Pumps give up after a generous timeout so that
// a broken worker fails the test instead of hanging it.
class InlineDispatcher : public QueuedUiDispatcher {
 public:
  // Processes UI messages until no transition runs and every thread object has been freed
  // (its termination handler has run). Returns false on timeout.
  bool pumpUntilFinished(std::chrono::milliseconds timeout = std::chrono::seconds(20));
};

// A virtual clock: sleeping advances the ticks at once, so paced frames cost no real time.
class VirtualClock : public TickClock {
 public:
  explicit VirtualClock(std::uint32_t start = 0) : ticks_(start) {}
  std::uint32_t tickCount() override { return ticks_.load(); }
  void sleep(std::uint32_t milliseconds) override {
    sleeps_.fetch_add(1);
    ticks_.fetch_add(milliseconds);
  }
  void advance(std::uint32_t milliseconds) { ticks_.fetch_add(milliseconds); }
  int sleepCount() const { return sleeps_.load(); }

 private:
  std::atomic<std::uint32_t> ticks_;
  std::atomic<int> sleeps_{0};
};

// Bitmaps the tests compare: a picture with a distinct value per pixel and a tag in the top
// byte, and equality of a rectangle of two bitmaps.
Bitmap32 taggedPicture(int width, int height, std::uint8_t tag);
bool sameInRect(const Bitmap32& a, const Bitmap32& b, const Rect& rect);
bool sameOutsideRect(const Bitmap32& a, const Bitmap32& b, const Rect& rect);

// Clears the transition state a test may have left behind.
void resetTransitionState();

}  // namespace glimmer::test
