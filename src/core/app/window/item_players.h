#pragma once

#include <cstdint>

#include "core/app/saver_events.h"

namespace glimmer {

// Where the players that run beside the pictures live: music, enter sounds, animated GIF frames,
// video and Flash. None plays yet; the slideshow already calls each start and stop point at the
// moment a player will need it.
class ItemPlayers {
 public:
  explicit ItemPlayers(SaverEvents& events) : events_(events) {}

  void StopGif() {}
  void AnimateGif() {}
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
  bool VideoPlaying_ = false;
  bool FlashShowing_ = false;
};

}  // namespace glimmer
