#pragma once

#include <memory>

#include "core/platform/media_player.h"

namespace glimmer {

class MediaPlayGate;

// Players on Qt Multimedia (GStreamer on Linux). The end of a play is taken from the end of the
// stream, never from the duration the file announces; a machine without a sound device plays
// all the same and reports the end. Reports arrive through the Qt event loop.
//
// A player starts its device (the media framework, the sound server, the decoders) only at its
// first play, never when it is made or opened.
class QtMediaPlayers final : public MediaPlayerFactory {
 public:
  // Chooses Qt's GStreamer backend, whose plug-ins the install script brings (the MIDI decoder
  // among them), unless QT_MEDIA_BACKEND names another; before the first player is made.
  QtMediaPlayers();
  ~QtMediaPlayers() override;
  std::unique_ptr<MediaPlayer> createPlayer(std::function<void()> completed) override;

  // While held, plays wait (a close or another open drops a waiting one) and no device starts:
  // a front end holds them until its first picture is on screen. Releasing starts the waiting
  // plays in the order they were asked for. Not held at first.
  void holdPlays();
  void releasePlays();

 private:
  std::shared_ptr<MediaPlayGate> gate_;
};

}  // namespace glimmer
