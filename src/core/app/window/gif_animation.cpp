#include "core/app/window/gif_animation.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/graphics/bitmap_draw.h"
#include "core/graphics/pixel_transfer.h"
#include "core/slideshow/gif_transparency.h"

namespace glimmer {
namespace {

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
  return -floorDiv(-a, b);
}

int clampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, -(1 << 30), 1 << 30));
}

void copyRows(Bitmap32& target, const Bitmap32& source, const Rect& area) {
  const Rect inside = intersectRects(area, source.bounds());
  for (int y = inside.top; y < inside.bottom; ++y) {
    std::copy(source.row(y) + inside.left, source.row(y) + inside.right,
              target.row(y) + inside.left);
  }
}

}  // namespace

GifAnimation::GifAnimation(TimerFactory& timers, SaverEvents& events,
                           std::function<void(const Bitmap32&)> show)
    : GifTimer_(std::make_unique<SaverTimer>(timers.createTimer([this] { GifTimerTimer(); }))),
      events_(events),
      show_(std::move(show)) {}

void GifAnimation::LoadGif(GifSlide slide) {
  StopGif();
  gif_ = std::move(slide);
  GifFrameIndex_ = 0;
}

void GifAnimation::AnimateGif() {
  if (!gif_.animator || gif_.animator->image().frameCount() <= 1) return;
  GifTimer_->setInterval(1);
  GifTimer_->setEnabled(true);
}

void GifAnimation::StopGif() {
  GifTimer_->setEnabled(false);
  gif_ = {};
  frame_ = {};
  slide_ = {};
  slideCurrent_ = false;
}

void GifAnimation::GifTimerTimer() {
  GifTimer_->setEnabled(false);
  if (!gif_.animator) return;
  const int count = gif_.animator->image().frameCount();
  const int k = GifFrameIndex_;
  if (count <= 0 || k < 0 || k >= count) return;
  try {
    composeFrame(k);
    show_(slide_);
  } catch (const std::exception&) {
    // A frame that cannot be drawn is left out; the next one starts from a fresh slide.
    slideCurrent_ = false;
  }
  events_.gifFrameShown(k);
  GifFrameIndex_ = k + 1;
  if (GifFrameIndex_ == count && gif_.animator->image().loops) GifFrameIndex_ = 0;
  if (GifFrameIndex_ == count) return;  // a GIF that does not loop stays on its last frame
  GifTimer_->setInterval(delayOf(GifFrameIndex_));
  GifTimer_->setEnabled(true);
}

std::uint32_t GifAnimation::delayOf(int k) const {
  const int delay = gif_.animator->image().frames[static_cast<std::size_t>(k)].delayMs;
  return std::max(static_cast<std::uint32_t>(std::max(delay, 0)), MinimumFrameDelayMs);
}

// Every tick shows the slide without the picture with frame k stretched into the item's
// rectangle. The slide of the previous tick already holds all of that except where the GIF
// changed, so only that part is redrawn.
void GifAnimation::composeFrame(int k) {
  const Bitmap32& rendered = gif_.animator->renderFrame(k);
  const GifImage& image = gif_.animator->image();
  const std::optional<Pixel32> color =
      image.isTransparent() ? image.frames[static_cast<std::size_t>(k)].transparentColor()
                            : std::nullopt;
  Rect changed = gif_.animator->changedArea();
  if (!slideCurrent_ || color != frameTransparentColor_) {
    frame_ = rendered;
    changed = frame_.bounds();
  } else {
    copyRows(frame_, rendered, changed);
  }
  if (!slideCurrent_) slide_ = gif_.background;
  frameTransparentColor_ = color;
  MakeGifFrameTransparent(frame_, changed, color, gif_.backColor);
  frame_.drawMode = image.isTransparent() ? DrawMode::Blend : DrawMode::Opaque;
  frame_.stretchFilter = StretchFilter::Linear;

  const Rect area =
      intersectRects(intersectRects(slideAreaOf(changed), gif_.itemRect), slide_.bounds());
  slideCurrent_ = true;
  if (area.isEmpty()) return;
  surfaceCopy(slide_, area, gif_.background, area);
  transferRect(slide_, gif_.itemRect, frame_, frame_.bounds(), transferModeOf(frame_), area);
}

// The slide pixels whose linear filter reads any pixel of frameArea: one frame pixel more on
// each side, mapped through the stretch and widened by one slide pixel against rounding.
Rect GifAnimation::slideAreaOf(const Rect& frameArea) const {
  const Rect& item = gif_.itemRect;
  const std::int64_t frameWidth = frame_.width(), frameHeight = frame_.height();
  if (frameArea.isEmpty() || frameWidth <= 0 || frameHeight <= 0 || item.isEmpty()) return {};
  const std::int64_t itemWidth = item.width(), itemHeight = item.height();
  return {
      clampToInt(item.left + floorDiv((frameArea.left - 1) * itemWidth, frameWidth) - 1),
      clampToInt(item.top + floorDiv((frameArea.top - 1) * itemHeight, frameHeight) - 1),
      clampToInt(item.left + ceilDiv((frameArea.right + 1) * itemWidth, frameWidth) + 1),
      clampToInt(item.top + ceilDiv((frameArea.bottom + 1) * itemHeight, frameHeight) + 1),
  };
}

}  // namespace glimmer
