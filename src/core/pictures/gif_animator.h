#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "core/graphics/bitmap32.h"
#include "core/pictures/gif_image.h"
#include "core/pictures/picture_result.h"

namespace glimmer {

// Renders frame k of a GIF as a full logical-screen bitmap: frames 0 to k drawn in order, each
// earlier frame's disposal applied before the next is drawn. Areas no frame covers are the
// screen's background colour, or transparent (alpha 0) when the GIF uses transparency. Stepping
// to the next frame costs only that frame's area; going back starts again from frame 0.
class GifAnimator {
 public:
  explicit GifAnimator(std::shared_ptr<const GifImage> image);

  const GifImage& image() const { return *image_; }

  // k is clamped to the frame range.
  const Bitmap32& renderFrame(int k);
  // Where the last renderFrame may have changed the picture it gave before: the disposed area of
  // the frames it stepped past and the areas they drew, or the whole screen after a restart.
  const Rect& changedArea() const { return changed_; }

 private:
  Pixel32 clearPixel() const;
  void restart();
  void drawNext();
  void disposeCurrent();

  std::shared_ptr<const GifImage> image_;
  Bitmap32 canvas_;
  int current_ = -1;  // the frame the canvas shows, -1 before the first
  Rect changed_;
  Bitmap32 savedArea_;  // what the current frame covered, kept for a "previous" disposal
};

// A GIF as a still picture: its frame 0 as the animator renders it. Throws PictureError.
LoadedPicture decodeGifFirstFrame(std::span<const std::uint8_t> bytes);

}  // namespace glimmer
