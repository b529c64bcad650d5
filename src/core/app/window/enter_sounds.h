#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/package/saver_package.h"
#include "core/platform/media_player.h"

namespace glimmer {

// The temporary name prefix of enter sounds. It differs from the melodies' "SSSND" in a letter,
// not only in case, so that on a file system that ignores case an enter sound never replaces or
// deletes the melody that plays (whatever the two extensions are).
inline constexpr std::string_view EnterSoundPrefix = "SSESND";

// The short sounds that play once when an item comes on screen, on their own player beside the
// music. Starting one cuts off the one before; a sound that cannot start is passed over quietly.
class EnterSounds {
 public:
  explicit EnterSounds(MediaPlayerFactory& media) : EnterSndPlay_(media.createPlayer([] {})) {}

  // The package stays alive and in place for the run.
  void attach(const SaverPackage& package, std::string tempFolder);
  void LoadEnterSound(std::int32_t index);
  // The end of the saver: the sound stops and its file goes.
  void stop();

 private:
  std::unique_ptr<MediaPlayer> EnterSndPlay_;
  const SaverPackage* package_ = nullptr;
  std::string tempFolder_;
};

}  // namespace glimmer
