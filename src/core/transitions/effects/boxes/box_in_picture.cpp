#include "core/transitions/effects/boxes/box_in_picture.h"

#include "core/graphics/bitmap_draw.h"
#include "core/graphics/region.h"

namespace glimmer {

void BoxInPicture::compose(const Rect& box) {
  if (composed_ && frames_->NewPicture.drawMode == DrawMode::Opaque) {
    composeChange(box);
  } else {
    composeWhole(box);
  }
  composed_ = true;
  lastBox_ = box;
}

void BoxInPicture::composeWhole(const Rect& box) {
  drawBitmap(frames_->WorkPicture, {0, 0}, frames_->NewPicture);
  drawBitmapStretched(frames_->WorkPicture, box, frames_->OldPicture, box);
}

void BoxInPicture::composeChange(const Rect& box) {
  const Region last = Region::rectangle(lastBox_);
  const Region current = Region::rectangle(box);
  const Rect whole = frames_->WorkPicture.bounds();
  Surface& work = frames_->WorkSurface;
  work.selectClip(last - current);
  work.drawStretched(whole, frames_->NewPicture, whole);
  work.selectClip(current - last);
  work.drawStretched(whole, frames_->OldPicture, whole);
  work.removeClip();
}

}  // namespace glimmer
