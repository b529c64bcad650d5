#include "core/pictures/gif_animator.h"

#include <algorithm>
#include <stdexcept>

namespace glimmer {

namespace {

void fillRect(Bitmap32& bitmap, const Rect& area, Pixel32 value) {
  for (int y = area.top; y < area.bottom; ++y) {
    std::fill(bitmap.row(y) + area.left, bitmap.row(y) + area.right, value);
  }
}

Rect unite(const Rect& a, const Rect& b) {
  if (a.isEmpty()) return b;
  if (b.isEmpty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

Bitmap32 copyArea(const Bitmap32& bitmap, const Rect& area) {
  Bitmap32 copy(area.width(), area.height());
  for (int y = 0; y < copy.height(); ++y) {
    std::copy_n(bitmap.row(area.top + y) + area.left, copy.width(), copy.row(y));
  }
  return copy;
}

void pasteArea(Bitmap32& bitmap, const Rect& area, const Bitmap32& copy) {
  for (int y = 0; y < copy.height(); ++y) {
    std::copy_n(copy.row(y), copy.width(), bitmap.row(area.top + y) + area.left);
  }
}

}  // namespace

GifAnimator::GifAnimator(std::shared_ptr<const GifImage> image) : image_(std::move(image)) {
  if (!image_ || image_->frames.empty()) throw std::invalid_argument("GIF without frames");
}

Pixel32 GifAnimator::clearPixel() const {
  return image_->isTransparent() ? 0 : image_->backgroundColor;
}

void GifAnimator::restart() {
  canvas_.resize(image_->width, image_->height);
  std::ranges::fill(canvas_.pixels(), clearPixel());
  savedArea_ = Bitmap32();
  current_ = -1;
  changed_ = {0, 0, image_->width, image_->height};
}

void GifAnimator::disposeCurrent() {
  const GifFrame& frame = image_->frames[static_cast<std::size_t>(current_)];
  if (frame.bounds.isEmpty()) return;
  if (frame.disposal == GifDisposal::Background || frame.disposal == GifDisposal::Previous) {
    changed_ = unite(changed_, frame.bounds);
  }
  switch (frame.disposal) {
    case GifDisposal::Background:
      fillRect(canvas_, frame.bounds, clearPixel());
      break;
    case GifDisposal::Previous:
      pasteArea(canvas_, frame.bounds, savedArea_);
      break;
    case GifDisposal::Unspecified:
    case GifDisposal::Leave:
      break;
  }
}

void GifAnimator::drawNext() {
  if (current_ >= 0) disposeCurrent();
  ++current_;
  const GifFrame& frame = image_->frames[static_cast<std::size_t>(current_)];
  if (frame.bounds.isEmpty()) return;
  changed_ = unite(changed_, frame.bounds);
  if (frame.disposal == GifDisposal::Previous) savedArea_ = copyArea(canvas_, frame.bounds);
  const int width = frame.bounds.width();
  for (int y = 0; y < frame.bounds.height(); ++y) {
    const std::uint8_t* indices = frame.indices.data() + static_cast<std::size_t>(y) * width;
    Pixel32* target = canvas_.row(frame.bounds.top + y) + frame.bounds.left;
    for (int x = 0; x < width; ++x) {
      if (frame.transparentIndex != indices[x]) target[x] = frame.colors[indices[x]];
    }
  }
}

const Bitmap32& GifAnimator::renderFrame(int k) {
  k = std::clamp(k, 0, image_->frameCount() - 1);
  changed_ = {};
  if (current_ < 0 || k < current_) restart();
  while (current_ < k) drawNext();
  return canvas_;
}

LoadedPicture decodeGifFirstFrame(std::span<const std::uint8_t> bytes) {
  auto image = std::make_shared<const GifImage>(decodeGif(bytes));
  GifAnimator animator(image);
  LoadedPicture picture;
  picture.bitmap = animator.renderFrame(0);
  picture.naturalWidth = image->width;
  picture.naturalHeight = image->height;
  return picture;
}

}  // namespace glimmer
