#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/window/media_file_writer.h"
#include "core/events/saver_events.h"
#include "core/package/saver_package.h"
#include "core/platform/media_player.h"
#include "core/platform/ui_dispatcher.h"

namespace glimmer {

// The background music of the full-screen saver and the presentation: the built-in melodies of
// the package, or the user's own playlist, played one after another on one player. Only a play
// that ends successfully moves the list on; a melody that cannot start ends the music quietly.
// A built-in melody's file is written on a worker (see MediaFileWriter) and plays once it is
// there; `fileWritten` runs after each such file, on the UI thread.
class MelodyPlaylist {
 public:
  MelodyPlaylist(MediaPlayerFactory& media, UiDispatcher& ui, SaverEvents& events,
                 std::function<int(int)> randomNumber, std::function<void()> fileWritten);

  // The set-up at load, in its order: the own playlist (when given) replaces the built-in
  // entries, one random entry is kept when the package asks for it, CurrentMelody is 0. The
  // package stays alive and in place for the run; its trailer holds the effective settings.
  void setUp(SaverPackage& package, std::string tempFolder,
             std::optional<std::vector<std::string>> customPlaylist);
  // The start-up call: nothing when muted, a shuffle cycle's first entry, or entry 0.
  void start();

  void LoadMelody(std::int32_t index);
  // The player's completion handler.
  void SndPlayNotify();
  // The end of the saver: the player closes without a report and the built-in melody's file goes.
  void stop();

  std::int32_t CurrentMelody() const { return CurrentMelody_; }
  bool ShuffleDone() const { return ShuffleDone_; }

 private:
  bool ownPlaylist() const { return CustomPlaylist_.has_value(); }
  std::int32_t melodyCount() const;
  std::filesystem::path melodyFile(std::int32_t index) const;
  void loadOwnEntry(std::int32_t index);
  void loadBuiltInMelody(std::int32_t index);
  void playFile(const std::filesystem::path& file, std::int32_t index);
  void melodyWritten(std::int32_t index, const ExtractedFile& outcome);
  void pickOneRandomEntry();
  void stepShuffled();
  void stepInOrder();

  std::unique_ptr<MediaPlayer> SndPlay_;
  SaverEvents& events_;
  std::function<int(int)> random_;
  SaverPackage* package_ = nullptr;
  std::string tempFolder_;
  std::optional<std::vector<std::string>> CustomPlaylist_;
  // -1 until the set-up: a run that never read its melodies has no melody file to remove.
  std::int32_t CurrentMelody_ = -1;
  std::vector<std::int32_t> ShuffleQueue_;
  bool ShuffleDone_ = false;
  std::function<void()> fileWritten_;
  // Last member: it goes first, stopping a melody being written before the rest goes.
  MediaFileWriter writer_;
};

}  // namespace glimmer
