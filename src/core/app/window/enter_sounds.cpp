#include "core/app/window/enter_sounds.h"

#include <utility>

#include "core/package/record_extraction.h"
#include "core/package/temp_names.h"

namespace glimmer {

EnterSounds::EnterSounds(MediaPlayerFactory& media, UiDispatcher& ui,
                         std::function<void()> fileWritten)
    : EnterSndPlay_(media.createPlayer([] {})),
      fileWritten_(std::move(fileWritten)),
      writer_(ui, [this](std::int32_t index, const ExtractedFile&) { soundWritten(index); }) {}

std::filesystem::path EnterSounds::soundFile(std::int32_t index) const {
  return tempFilePath(tempFolder_, EnterSoundPrefix,
                      package_->enterSounds[static_cast<std::size_t>(index)].Extension);
}

void EnterSounds::attach(const SaverPackage& package, std::string tempFolder) {
  package_ = &package;
  tempFolder_ = std::move(tempFolder);
}

void EnterSounds::LoadEnterSound(std::int32_t index) {
  if (package_ == nullptr || index < 0 ||
      static_cast<std::size_t>(index) >= package_->enterSounds.size())
    return;
  const TEnterSoundRecord& sound = package_->enterSounds[static_cast<std::size_t>(index)];
  try {
    EnterSndPlay_->close();
    const auto file = soundFile(index);
    // The same sound, still in place as it was written, plays again without being written anew.
    const bool kept = writer_.asWritten(index, file);
    const std::filesystem::path previous = EnterSndPlay_->fileName();
    if (!previous.empty() && !(kept && previous == file)) deleteTempFile(previous);
    if (!kept) deleteTempFile(file);
    writer_.write(index, extractionRequestFor(*package_, sound, file));
  } catch (const std::exception&) {
    // The slideshow goes on without the sound.
  }
}

void EnterSounds::soundWritten(std::int32_t index) {
  try {
    // A file that could not be written fails to open, which ends the sound like any failure.
    EnterSndPlay_->open(soundFile(index));
    // Nobody listens for the end of an enter sound.
    EnterSndPlay_->setNotify(false);
    EnterSndPlay_->play();
  } catch (const MediaError&) {
    // The slideshow goes on without the sound.
  }
  if (fileWritten_) fileWritten_();
}

void EnterSounds::stop() {
  writer_.cancel();
  EnterSndPlay_->close();
  if (!EnterSndPlay_->fileName().empty()) deleteTempFile(EnterSndPlay_->fileName());
}

}  // namespace glimmer
