#include "core/platform/unavailable_media.h"

namespace glimmer {
namespace {

class UnavailablePlayer : public MediaPlayer {
 public:
  void open(const std::filesystem::path& file) override {
    fileName_ = file;
    throw MediaError("no media device can play " + file.string());
  }
  void close() override {}
  void play() override { throw MediaError("nothing is open"); }
  void setNotify(bool) override {}
  MediaResult lastResult() const override { return MediaResult::Successful; }
  const std::filesystem::path& fileName() const override { return fileName_; }
  void setVolume(int) override {}
  void setAutoRewind(bool) override {}
  Rect displayRect() const override { return {}; }
  void setDisplay(MoviePanel*) override {}
  void setDisplayRect(const Rect&) override {}

 private:
  std::filesystem::path fileName_;
};

}  // namespace

std::unique_ptr<MediaPlayer> UnavailableMediaPlayers::createPlayer(std::function<void()>) {
  return std::make_unique<UnavailablePlayer>();
}

}  // namespace glimmer
