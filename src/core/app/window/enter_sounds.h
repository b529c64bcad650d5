#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/app/window/media_file_writer.h"
#include "core/package/saver_package.h"
#include "core/platform/media_player.h"
#include "core/platform/ui_dispatcher.h"

namespace glimmer {

// The temporary name prefix of enter sounds. It differs from the melodies' "SSSND" in a letter,
// not only in case, so that on a file system that ignores case an enter sound never replaces or
// deletes the melody that plays (whatever the two extensions are).
inline constexpr std::string_view EnterSoundPrefix = "SSESND";

// The short sounds that play once when an item comes on screen, on their own player beside the
// music. Starting one cuts off the one before; a sound that cannot start is passed over quietly.
// Its file is written on a worker (see MediaFileWriter) and plays once it is there; `fileWritten`
// runs after each such file, on the UI thread.
class EnterSounds {
 public:
  EnterSounds(MediaPlayerFactory& media, UiDispatcher& ui, std::function<void()> fileWritten);

  // The package stays alive and in place for the run.
  void attach(const SaverPackage& package, std::string tempFolder);
  void LoadEnterSound(std::int32_t index);
  // The end of the saver: the sound stops and its file goes.
  void stop();

 private:
  std::filesystem::path soundFile(std::int32_t index) const;
  void soundWritten(std::int32_t index);

  std::unique_ptr<MediaPlayer> EnterSndPlay_;
  const SaverPackage* package_ = nullptr;
  std::string tempFolder_;
  std::function<void()> fileWritten_;
  // Last member: it goes first, stopping a sound being written before the rest goes.
  MediaFileWriter writer_;
};

}  // namespace glimmer
