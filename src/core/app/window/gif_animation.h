#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/events/saver_events.h"
#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"
#include "core/pictures/gif_animator.h"
#include "core/platform/saver_timer.h"
#include "core/slideshow/pixels/color32.h"

namespace glimmer {

// The GIF item on screen, as the slideshow hands it over once its first frame is composed.
struct GifSlide {
  std::shared_ptr<GifAnimator> animator;
  // The slide without the picture: background, logo and caption.
  Bitmap32 background;
  // Where the picture lies on the slide.
  Rect itemRect;
  // Transparent pixels take this colour with alpha 0 before the frame is laid over the slide.
  ColorValue backColor = 0;
};

// The frames after the first of an animated GIF item: each tick draws the next frame stretched
// into the item's rectangle over the slide without the picture, shows it and waits the delay
// stored with the frame that comes next.
class GifAnimation {
 public:
  // `show` puts a finished slide into the image control that shows the item and repaints it.
  GifAnimation(TimerFactory& timers, SaverEvents& events,
               std::function<void(const Bitmap32&)> show);

  void LoadGif(GifSlide slide);
  void AnimateGif();
  void StopGif();
  void GifTimerTimer();

  std::int32_t GifFrameIndex() const { return GifFrameIndex_; }
  const SaverTimer& timer() const { return *GifTimer_; }
  // The slide the last tick showed.
  const Bitmap32& shownSlide() const { return slide_; }

  // A stored delay of 0 would leave the timer off for good (an interval of 0 never fires), so the
  // animation would freeze; such frames wait the shortest delay a GIF can state instead.
  static constexpr std::uint32_t MinimumFrameDelayMs = 10;

 private:
  void composeFrame(int k);
  Rect slideAreaOf(const Rect& frameArea) const;
  std::uint32_t delayOf(int k) const;

  std::unique_ptr<SaverTimer> GifTimer_;
  SaverEvents& events_;
  std::function<void(const Bitmap32&)> show_;
  GifSlide gif_;
  Bitmap32 frame_;  // the last frame drawn, made transparent where the GIF is
  Bitmap32 slide_;  // the slide the last tick showed
  std::optional<Pixel32> frameTransparentColor_;
  bool slideCurrent_ = false;  // slide_ holds gif_.background with frame_ drawn over it
  std::int32_t GifFrameIndex_ = 0;
};

}  // namespace glimmer
