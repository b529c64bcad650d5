#pragma once

#include <filesystem>

#include "core/platform/media_player.h"

namespace glimmer {

// A player that opens anything, plays nothing and reports every play as successful: for windows
// shown without media devices (the documentation's window gallery) and as the base of players
// that tests record. Subclasses override what they watch.
class SilentMediaPlayer : public MediaPlayer {
 public:
  void open(const std::filesystem::path& file) override { file_ = file; }
  void close() override {}
  void play() override {}
  void setNotify(bool) override {}
  MediaResult lastResult() const override { return MediaResult::Successful; }
  const std::filesystem::path& fileName() const override { return file_; }
  void setVolume(int) override {}
  void setAutoRewind(bool) override {}
  Rect displayRect() const override { return {}; }
  void setDisplay(MoviePanel*) override {}
  void setDisplayRect(const Rect&) override {}

 protected:
  std::filesystem::path file_;
};

}  // namespace glimmer
