#include "core/app/window/media_file_writer.h"

#include <utility>

namespace glimmer {

MediaFileWriter::MediaFileWriter(UiDispatcher& ui,
                                 std::function<void(std::int32_t, const ExtractedFile&)> written)
    : ui_(ui), written_(std::move(written)) {}

bool MediaFileWriter::asWritten(std::int32_t key, const std::filesystem::path& file) const {
  return stillAsWritten(last_, key, file);
}

void MediaFileWriter::write(std::int32_t key, const ExtractionRequest& extraction) {
  if (asWritten(key, extraction.target)) {
    ahead_.cancel();
    written_(key, ExtractedFile{extraction.target, {}});
    return;
  }
  last_.reset();
  if (!ui_.waitingIsFree()) {
    // The worker only queues a call; the call finds the outcome through this object, if alive.
    ahead_.start(key, extraction, [&ui = ui_, alive = std::weak_ptr<char>(alive_), this] {
      ui.post([alive, this] {
        if (alive.lock()) wake();
      });
    });
    if (ahead_.holds(key)) return;
  }
  // Where waiting is free, or without a thread to be had.
  ahead_.writeHere(key, extraction);
  wake();
}

void MediaFileWriter::wake() {
  // A wake-up for a file since replaced or stopped finds another one still written, or none.
  const std::int32_t key = ahead_.key();
  if (!ahead_.holds(key) || !ahead_.ready()) return;
  const ExtractedFile outcome = *ahead_.take(key);
  if (outcome.written()) last_ = WrittenFile::of(key, outcome.file);
  written_(key, outcome);
}

}  // namespace glimmer
