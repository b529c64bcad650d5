#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "core/app/saver_events.h"
#include "core/app/window/gif_animation.h"

namespace glimmer {

// Where the players that run beside the pictures live: music, enter sounds, animated GIF frames,
// video and Flash. None plays yet; the slideshow already calls each start and stop point at the
// moment a player will need it.
class ItemPlayers {
 public:
  // `showGifFrame` puts a finished GIF slide on screen (see GifAnimation).
  ItemPlayers(SaverEvents& events, TimerFactory& timers,
              std::function<void(const Bitmap32&)> showGifFrame)
      : events_(events), gif_(timers, events, std::move(showGifFrame)) {}

  void LoadGif(GifSlide slide) { gif_.LoadGif(std::move(slide)); }
  void StopGif() { gif_.StopGif(); }
  void AnimateGif() { gif_.AnimateGif(); }
  const GifAnimation& gif() const { return gif_; }
  void CloseAndStopFlash() { FlashShowing_ = false; }
  // A new item replaces whatever movie was on screen.
  void flashReplaced() { FlashShowing_ = false; }
  void stopVideo() { VideoPlaying_ = false; }
  void stopMusic() {}
  void stopEnterSound() {}
  void LoadEnterSound(std::int32_t index) { events_.enterSoundStarted(index); }

  bool VideoPlaying() const { return VideoPlaying_; }
  bool FlashShowing() const { return FlashShowing_; }

 private:
  SaverEvents& events_;
  GifAnimation gif_;
  bool VideoPlaying_ = false;
  bool FlashShowing_ = false;
};

}  // namespace glimmer
