#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/platform/silent_media_player.h"

namespace glimmer::test {

// Players that remember what they opened; a test ends the last player's play with finish().
class RecordingPlayers : public MediaPlayerFactory {
 public:
  struct Player : SilentMediaPlayer {
    RecordingPlayers& owner;
    std::function<void()> completed;
    Player(RecordingPlayers& o, std::function<void()> c) : owner(o), completed(std::move(c)) {}
    void open(const std::filesystem::path& f) override {
      SilentMediaPlayer::open(f);
      owner.opened.push_back(f);
    }
  };
  std::unique_ptr<MediaPlayer> createPlayer(std::function<void()> completed) override {
    auto player = std::make_unique<Player>(*this, std::move(completed));
    last = player.get();
    return player;
  }
  void finish() { last->completed(); }

  std::vector<std::filesystem::path> opened;
  Player* last = nullptr;
};

}  // namespace glimmer::test
