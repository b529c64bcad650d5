#include "core/app/window/melody_playlist.h"

#include <numeric>
#include <system_error>
#include <utility>

#include "core/package/extraction.h"
#include "core/package/record_extraction.h"
#include "core/package/temp_names.h"
#include "core/text/utf8_path.h"

namespace glimmer {

MelodyPlaylist::MelodyPlaylist(MediaPlayerFactory& media, UiDispatcher& ui, SaverEvents& events,
                               std::function<int(int)> randomNumber,
                               std::function<void()> fileWritten)
    : SndPlay_(media.createPlayer([this] { SndPlayNotify(); })),
      events_(events),
      random_(std::move(randomNumber)),
      fileWritten_(std::move(fileWritten)),
      writer_(ui, [this](std::int32_t index, const ExtractedFile& outcome) {
        melodyWritten(index, outcome);
      }) {}

void MelodyPlaylist::setUp(SaverPackage& package, std::string tempFolder,
                           std::optional<std::vector<std::string>> customPlaylist) {
  package_ = &package;
  tempFolder_ = std::move(tempFolder);
  CustomPlaylist_ = std::move(customPlaylist);
  // The built-in records are no longer used when the own list plays; only their number follows.
  if (ownPlaylist()) package.melodies.resize(CustomPlaylist_->size());
  package.trailer.MelodyCount = static_cast<std::int32_t>(package.melodies.size());
  pickOneRandomEntry();
  CurrentMelody_ = 0;
}

void MelodyPlaylist::pickOneRandomEntry() {
  SaverPackage& package = *package_;
  if (!package.trailer.PlayOneRandom || melodyCount() <= 1) return;
  const auto chosen = static_cast<std::size_t>(random_(melodyCount()));
  if (ownPlaylist()) {
    CustomPlaylist_->front() = (*CustomPlaylist_)[chosen];
    CustomPlaylist_->resize(1);
  } else {
    package.melodies.front() = package.melodies[chosen];
  }
  package.melodies.resize(1);
  package.trailer.MelodyCount = 1;
}

std::int32_t MelodyPlaylist::melodyCount() const {
  return package_ ? static_cast<std::int32_t>(package_->melodies.size()) : 0;
}

void MelodyPlaylist::start() {
  if (package_ == nullptr || package_->trailer.Mute) return;
  if (package_->trailer.ShuffleMelody)
    SndPlayNotify();
  else
    LoadMelody(CurrentMelody_);
}

std::filesystem::path MelodyPlaylist::melodyFile(std::int32_t index) const {
  return tempFilePath(tempFolder_, "SSSND",
                      package_->melodies[static_cast<std::size_t>(index)].Extension);
}

void MelodyPlaylist::LoadMelody(std::int32_t index) {
  if (package_ == nullptr || index < 0) return;
  if (ownPlaylist())
    loadOwnEntry(index);
  else
    loadBuiltInMelody(index);
}

// The user's files play where they are and are never deleted.
void MelodyPlaylist::loadOwnEntry(std::int32_t index) {
  if (static_cast<std::size_t>(index) >= CustomPlaylist_->size()) return;
  const std::filesystem::path file =
      pathFromUtf8((*CustomPlaylist_)[static_cast<std::size_t>(index)]);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return;
  playFile(file, index);
}

void MelodyPlaylist::loadBuiltInMelody(std::int32_t index) {
  if (index >= melodyCount()) return;
  const TMelodyRecord& melody = package_->melodies[static_cast<std::size_t>(index)];
  ExtractionRequest request;
  request.source = package_->path;
  request.target = melodyFile(index);
  request.packed = melody.isPacked();
  request.storedSize = melody.PackedSize;
  request.dataSize = melody.DataSize;
  request.position = package_->melodyBlockStart() + melody.DataOffset;
  writer_.write(index, request);
}

// A file that could not be written fails to open, which ends the music like any failure.
void MelodyPlaylist::melodyWritten(std::int32_t index, const ExtractedFile& /*outcome*/) {
  playFile(melodyFile(index), index);
  if (fileWritten_) fileWritten_();
}

void MelodyPlaylist::playFile(const std::filesystem::path& file, std::int32_t index) {
  try {
    SndPlay_->close();
    SndPlay_->open(file);
    SndPlay_->play();
    events_.melodyStarted(index);
  } catch (const MediaError&) {
    // A melody that cannot start ends the music: no report will come to move the list on.
  }
}

void MelodyPlaylist::SndPlayNotify() {
  if (package_ == nullptr || SndPlay_->lastResult() != MediaResult::Successful) return;
  SndPlay_->setNotify(false);
  SndPlay_->close();
  const std::int32_t finished = CurrentMelody_;
  if (package_->trailer.ShuffleMelody)
    stepShuffled();
  else
    stepInOrder();
  // The file of the melody that ended goes, unless that melody plays again at once: then it is
  // not written anew (a large melody looping alone would be written at every round).
  if (!ownPlaylist() && finished >= 0 && finished < melodyCount() && finished != CurrentMelody_)
    deleteTempFile(melodyFile(finished));
  if (CurrentMelody_ >= 0 && CurrentMelody_ < melodyCount()) LoadMelody(CurrentMelody_);
}

// A cycle plays every entry once in a random order; with Loop a new cycle follows, whose first
// entry may repeat the last one of the cycle before.
void MelodyPlaylist::stepShuffled() {
  const std::int32_t count = melodyCount();
  if (ShuffleQueue_.empty() && !ShuffleDone_) {
    ShuffleQueue_.resize(static_cast<std::size_t>(count));
    std::iota(ShuffleQueue_.begin(), ShuffleQueue_.end(), 0);
    for (std::size_t j = 0; j < ShuffleQueue_.size(); ++j)
      std::swap(ShuffleQueue_[j], ShuffleQueue_[static_cast<std::size_t>(random_(count))]);
  }
  if (ShuffleQueue_.empty()) {
    CurrentMelody_ = -1;
    return;
  }
  CurrentMelody_ = ShuffleQueue_.back();
  ShuffleQueue_.pop_back();
  if (ShuffleQueue_.empty() && !package_->trailer.Loop) ShuffleDone_ = true;
}

void MelodyPlaylist::stepInOrder() {
  ++CurrentMelody_;
  if (CurrentMelody_ >= melodyCount() && package_->trailer.Loop) CurrentMelody_ = 0;
}

void MelodyPlaylist::stop() {
  writer_.cancel();
  SndPlay_->setNotify(false);
  SndPlay_->close();
  if (!ownPlaylist() && !SndPlay_->fileName().empty()) deleteTempFile(SndPlay_->fileName());
}

}  // namespace glimmer
