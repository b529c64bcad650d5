/*
 * Cuts each region to the picture, subtracts what is already revealed and copies the remainder
 * under a temporary clip. Recording the remainder afterwards makes a repeated region return
 * without copying.
 */
#include "core/transitions/effects/pieces/new_picture_reveal.h"

namespace glimmer {

NewPictureReveal::NewPictureReveal(TransitionFrames& frames)
    : frames_(&frames), picture_(Region::rectangle(frames.WorkPicture.bounds())) {}

void NewPictureReveal::reveal(const Region& region) {
  const Region uncovered = (region & picture_) - revealed_;
  if (uncovered.isEmpty()) return;
  Surface& work = frames_->WorkSurface;
  const Rect whole = frames_->WorkPicture.bounds();
  work.intersectClip(uncovered);
  work.copyRect(whole, frames_->NewPicture, whole);
  work.removeClip();
  revealed_ |= uncovered;
}

}  // namespace glimmer
