#include "core/app/window/enter_sounds.h"

#include <utility>

#include "core/package/record_extraction.h"
#include "core/package/temp_names.h"

namespace glimmer {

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
    if (!EnterSndPlay_->fileName().empty()) deleteTempFile(EnterSndPlay_->fileName());
    const auto file = tempFilePath(tempFolder_, EnterSoundPrefix, sound.Extension);
    deleteTempFile(file);
    // A file that could not be written fails to open, which ends the call like any failure.
    ExtractRecordFile(*package_, sound, file);
    EnterSndPlay_->open(file);
    // Nobody listens for the end of an enter sound.
    EnterSndPlay_->setNotify(false);
    EnterSndPlay_->play();
  } catch (const MediaError&) {
    // The slideshow goes on without the sound.
  }
}

void EnterSounds::stop() {
  EnterSndPlay_->close();
  if (!EnterSndPlay_->fileName().empty()) deleteTempFile(EnterSndPlay_->fileName());
}

}  // namespace glimmer
