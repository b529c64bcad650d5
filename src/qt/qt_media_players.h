#pragma once

#include "core/platform/media_player.h"

namespace glimmer {

// Players on Qt Multimedia (GStreamer on Linux). The end of a play is taken from the end of the
// stream, never from the duration the file announces; a machine without a sound device plays
// all the same and reports the end. Reports arrive through the Qt event loop.
class QtMediaPlayers final : public MediaPlayerFactory {
 public:
  // Chooses Qt's GStreamer backend, whose plug-ins the install script brings (the MIDI decoder
  // among them), unless QT_MEDIA_BACKEND names another; before the first player is made.
  QtMediaPlayers();
  std::unique_ptr<MediaPlayer> createPlayer(std::function<void()> completed) override;
};

}  // namespace glimmer
