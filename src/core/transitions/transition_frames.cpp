#include "core/transitions/transition_frames.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/graphics/pixel_transfer.h"
#include "core/transitions/picture_pool.h"

namespace glimmer {

TransitionFrames::TransitionFrames(Bitmap32 newPicture, Bitmap32 oldPicture, WindowSurface& target,
                                   UiDispatcher& ui, TickClock& clock,
                                   const TransitionControl& control, int frameDelay, int steps)
    : NewPicture(std::move(newPicture)),
      OldPicture(std::move(oldPicture)),
      PicWidth(NewPicture.width()),
      PicHeight(NewPicture.height()),
      FrameDelay(frameDelay),
      // The families divide by N; a count below 1 is not a valid input, so it is clamped.
      TransSteps(std::max(steps, 1)),
      target_(&target),
      ui_(&ui),
      clock_(&clock),
      control_(&control) {
  if (OldPicture.width() != PicWidth || OldPicture.height() != PicHeight) {
    OldPicture.setSizeFrom(NewPicture);
  }
  WorkPicture = TransitionPicturePool::take(PicWidth, PicHeight);
}

void TransitionFrames::startFrame() {
  TransFrameStart = clock_->tickCount();
  ++FrameNumber;
}

void TransitionFrames::FrameWait() {
  // One sleep at least, 1 ms for every real delay, so the flags are seen within a millisecond.
  const auto sleepMilliseconds = static_cast<std::uint32_t>(std::clamp(FrameDelay, 0, 1));
  for (;;) {
    clock_->sleep(sleepMilliseconds);
    const auto difference =
        static_cast<std::int32_t>(clock_->tickCount() - TransFrameStart);  // wraps like the ticks
    const std::int64_t elapsed = std::llabs(std::int64_t{difference});
    if (elapsed >= FrameDelay || stopRequested()) return;
  }
}

void TransitionFrames::releasePictures() {
  TransitionPicturePool::give(std::exchange(NewPicture, Bitmap32()));
  TransitionPicturePool::give(std::exchange(OldPicture, Bitmap32()));
  WorkSurface.removeClip();
  TransitionPicturePool::give(std::exchange(WorkPicture, Bitmap32()));
}

void TransitionFrames::paint(const Bitmap32& source) {
  ui_->synchronize([this, &source] { target_->copyRect(DstRect, source, SrcRect); });
}

void TransitionFrames::paintComposed(const FrameComposer& compose) {
  const Rect picture{0, 0, PicWidth, PicHeight};
  // Only the picture's part of a frame exists: a work picture copy carries nothing beyond it.
  const FrameComposer insidePicture = [&picture, &compose](Bitmap32& pixels, const Rect& area) {
    const Rect inside = intersectRects(area, picture);
    if (!inside.isEmpty()) compose(pixels, inside);
  };
  SrcRect = DstRect;
  if (composesInPlace_) {
    bool composed = false;
    ui_->synchronize([&] { composed = target_->composeRect(DstRect, insidePicture); });
    if (composed) return;
    composesInPlace_ = false;
  }
  insidePicture(WorkPicture, intersectRects(DstRect, WorkPicture.bounds()));
  PaintWork();
}

}  // namespace glimmer
