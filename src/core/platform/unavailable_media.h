#pragma once

#include "core/platform/media_player.h"
#include "core/platform/movie_panel.h"

namespace glimmer {

// For a front end without media devices: every open fails, as for a file no device can play, so
// music stays silent and movie items end as failed starts while the slideshow goes on.
class UnavailableMediaPlayers : public MediaPlayerFactory {
 public:
  std::unique_ptr<MediaPlayer> createPlayer(std::function<void()> completed) override;
};

// A movie panel that is never seen.
class HiddenMoviePanel : public MoviePanel {
 public:
  void setBounds(int, int, int, int) override {}
  void show() override {}
  void hide() override {}
  void setEnabled(bool) override {}
};

}  // namespace glimmer
