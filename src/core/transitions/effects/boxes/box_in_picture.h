#pragma once

#include "core/graphics/rect.h"
#include "core/transitions/transition_frames.h"

namespace glimmer {

// Composes the frames of Box In in the work picture: the new picture drawn whole, then the box
// of the old picture drawn over it in place.
//
// When the new picture is drawn opaque, drawing it whole only overwrites, so each frame need
// only redraw what changed since the last box: the new picture where the old box was and the
// new box is not, the old picture where the new box is and the old box was not. A new picture
// that blends is drawn whole every frame, as it then mixes with what the work picture holds.
class BoxInPicture {
 public:
  explicit BoxInPicture(TransitionFrames& frames) : frames_(&frames) {}

  void compose(const Rect& box);

 private:
  void composeWhole(const Rect& box);
  void composeChange(const Rect& box);

  TransitionFrames* frames_;
  bool composed_ = false;
  Rect lastBox_;
};

}  // namespace glimmer
