#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace glimmer {

class MoviePanel;

// A Flash movie that cannot be shown: no player, or a movie the player refuses.
class FlashError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a player knows of the loaded movie, for players that read it.
struct FlashMovieInfo {
  int frameWidth = 0;
  int frameHeight = 0;
  double frameRate = 0;
  int frameCount = 0;
};

// A Flash movie player shown in the movie panel, with its context menu off. Calls come on the UI
// thread; failures throw FlashError.
class FlashPlayer {
 public:
  virtual ~FlashPlayer() = default;
  virtual void loadMovie(const std::filesystem::path& file) = 0;
  virtual void play() = 0;
  virtual void stop() = 0;
  virtual bool isPlaying() const = 0;
  virtual std::optional<FlashMovieInfo> movieInfo() const { return std::nullopt; }
  // For players that find out only after `play` that a movie cannot be shown: `failed` runs on
  // the UI thread once that is known, and the player is not destroyed while it runs.
  virtual void onFailure(std::function<void()> /*failed*/) {}
};

class FlashPlayerFactory {
 public:
  virtual ~FlashPlayerFactory() = default;
  // A movie is the next item: a player that is slow to start begins now, so that the movie is
  // not late. Failures here only show when a movie starts.
  virtual void warmUp(MoviePanel& /*panel*/) {}
  // A fresh player in `panel`; throws FlashError when none can be made.
  virtual std::unique_ptr<FlashPlayer> createPlayer(MoviePanel& panel) = 0;
};

// For a system without a Flash player: every movie fails to start, so Flash items show the
// background and logo and the show goes on.
class UnavailableFlashPlayers : public FlashPlayerFactory {
 public:
  std::unique_ptr<FlashPlayer> createPlayer(MoviePanel&) override {
    throw FlashError("no Flash player is available");
  }
};

}  // namespace glimmer
