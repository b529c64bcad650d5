#pragma once

#include <cstdint>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"
#include "core/graphics/surface.h"
#include "core/platform/tick_clock.h"
#include "core/platform/ui_dispatcher.h"
#include "core/platform/window_surface.h"
#include "core/transitions/transition_control.h"
#include "core/transitions/transition_generator.h"
#include "core/transitions/transition_random.h"

namespace glimmer {

// Everything a family operation works with during one transition: the three pictures, the
// hand-over rectangles of the next copy, the synchronised paints onto the window, the frame
// pacing and the stop test. It lives on the worker thread; only the Paint calls reach the UI
// thread, and the worker waits for each of them.
class TransitionFrames {
 public:
  // newPicture and oldPicture must have the same size. The work picture gets that size too.
  TransitionFrames(Bitmap32 newPicture, Bitmap32 oldPicture, WindowSurface& target,
                   UiDispatcher& ui, TickClock& clock, const TransitionControl& control,
                   int frameDelay, int steps);

  TransitionFrames(const TransitionFrames&) = delete;
  TransitionFrames& operator=(const TransitionFrames&) = delete;

  Bitmap32 NewPicture;   // the picture the transition leads to
  Bitmap32 OldPicture;   // what the window showed at the start; alpha bytes carry no meaning
  Bitmap32 WorkPicture;  // scratch of the same size, contents undefined until a family fills it
  Surface WorkSurface{WorkPicture};  // drawing surface of WorkPicture, for clipped composing

  const int PicWidth;
  const int PicHeight;
  const int FrameDelay;  // minimum duration of one frame in milliseconds
  const int TransSteps;  // step count N, at least 1

  // Source and destination of the next copy onto the window, set before each Paint call.
  Rect SrcRect;
  Rect DstRect;

  // Tick count at which the current frame began.
  std::uint32_t TransFrameStart = 0;
  // Number of frames begun so far (1 during the first frame).
  int FrameNumber = 0;

  // The transition's own generator, seeded from the process-wide one when the frames are made
  // (on the starting thread, after its reseeding); the random families draw only from it.
  TransitionGenerator random{DrawTransitionSeed()};

  // Synchronised surface copies of SrcRect of one picture onto DstRect of the window.
  void PaintNew() { paint(NewPicture); }
  void PaintOld() { paint(OldPicture); }
  void PaintWork() { paint(WorkPicture); }
  // A synchronised paint of a frame composed by the family: compose(pixels, area) writes the
  // frame's pixels of area, which lies inside DstRect and the picture. Where the window keeps its
  // pixels in memory they are composed there straight away, inside the synchronised call;
  // elsewhere into the work picture, which is then copied (SrcRect := DstRect) as PaintWork does.
  // Either way the window shows the same pixels.
  void paintComposed(const FrameComposer& compose);

  // Marks the start of a frame: TransFrameStart := tick count.
  void startFrame();
  // Paces the frame: sleeps until FrameDelay milliseconds have passed since TransFrameStart
  // (at least one sleep) or a stop flag is set.
  void FrameWait();
  // TransAbort or TransSkip is set.
  bool stopRequested() const { return control_->stopRequested(); }

  // Frees the three pictures (the end of a transition).
  void releasePictures();

  const WindowSurface& target() const { return *target_; }

 private:
  void paint(const Bitmap32& source);

  // Cleared for good once the window turns down composing in place. Worker only.
  bool composesInPlace_ = true;

  WindowSurface* target_;
  UiDispatcher* ui_;
  TickClock* clock_;
  const TransitionControl* control_;
};

// The stepper loop: paintFrame() advances every piece one step, paints their copies and returns
// whether any piece has steps left. Frames continue until none has or a stop flag is set.
template <typename PaintFrame>
void RunStepperLoop(TransitionFrames& frames, PaintFrame&& paintFrame) {
  for (;;) {
    frames.startFrame();
    const bool stepsRemain = paintFrame();
    if (!stepsRemain || frames.stopRequested()) return;
    frames.FrameWait();
  }
}

// The counter loop: paintFrame(counter) for counter = first, first + step, ... up to and
// including last (down to it for a negative step), while no stop flag is set. A step of 0 runs
// no frame rather than forever.
template <typename PaintFrame>
void RunCounterLoop(TransitionFrames& frames, int first, int last, int step,
                    PaintFrame&& paintFrame) {
  if (step == 0) return;
  for (std::int64_t counter = first; step > 0 ? counter <= last : counter >= last;
       counter += step) {
    if (frames.stopRequested()) return;
    frames.startFrame();
    paintFrame(static_cast<int>(counter));
    frames.FrameWait();
  }
}

template <typename PaintFrame>
void RunCounterLoop(TransitionFrames& frames, int first, int last, PaintFrame&& paintFrame) {
  RunCounterLoop(frames, first, last, 1, static_cast<PaintFrame&&>(paintFrame));
}

// A family operation runs all frames of its effects and returns when they are exhausted or a
// stop flag is seen; the engine then makes the final copy. subIndex is the effect number minus
// the base of the family's range (0 for the families with a single effect).
using FamilyOperation = void (*)(TransitionFrames& frames, int subIndex);

}  // namespace glimmer
