#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "core/package/extraction_ahead.h"
#include "core/package/written_file.h"
#include "core/platform/ui_dispatcher.h"

namespace glimmer {

// Writes the file a player opens (a melody, an enter sound) for it, off the UI thread: a sound of
// gigabytes then never holds up the window or the input that ends the saver. Its owner hears on
// the UI thread once the file is there. Where waiting is free (a virtual clock) the file is
// written at once instead, so that such a run takes the same course whatever a worker's speed.
// A file still in place as it was written for the same key is not written again.
class MediaFileWriter {
 public:
  // `written` runs on the UI thread with the key and what came of its file.
  MediaFileWriter(UiDispatcher& ui,
                  std::function<void(std::int32_t, const ExtractedFile&)> written);
  MediaFileWriter(const MediaFileWriter&) = delete;
  MediaFileWriter& operator=(const MediaFileWriter&) = delete;

  // Writes the file of `key` to `extraction.target`, replacing a file being written before;
  // `written` follows, at once when the file is unchanged or waiting is free.
  void write(std::int32_t key, const ExtractionRequest& extraction);
  // The file at `file` is still the one written for `key`.
  bool asWritten(std::int32_t key, const std::filesystem::path& file) const;
  // Stops a file being written and removes it; `written` does not follow for it.
  void cancel() { ahead_.cancel(); }

 private:
  void wake();

  UiDispatcher& ui_;
  std::function<void(std::int32_t, const ExtractedFile&)> written_;
  std::optional<WrittenFile> last_;
  ExtractionAhead ahead_;
  // Goes first when this object goes: a wake-up still queued then finds nobody to wake.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace glimmer
