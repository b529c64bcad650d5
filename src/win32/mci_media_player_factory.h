#pragma once

#include "core/platform/media_player.h"

namespace glimmer {

// Media players of the media control interface (MCI), each under an alias of its own. Make the
// players on the UI thread: their reports arrive through its message loop.
class MciMediaPlayerFactory final : public MediaPlayerFactory {
 public:
  std::unique_ptr<MediaPlayer> createPlayer(std::function<void()> completed) override;

 private:
  int made_ = 0;
};

}  // namespace glimmer
