#include "core/package/extraction_ahead.h"

#include <chrono>
#include <future>
#include <system_error>
#include <utility>

#include "core/package/record_extraction.h"
#include "core/package/room_for_file.h"

namespace glimmer {
namespace {

ExtractedFile extract(const ExtractionRequest& extraction) noexcept {
  ExtractedFile outcome;
  try {
    extractEmbeddedFileOrThrow(extraction);
    outcome.file = extraction.target;
  } catch (const NoRoomForFile& error) {
    try {
      outcome.noRoom = error.what();
    } catch (...) {
      // Left out all the same, only without its reason.
    }
  } catch (...) {
    // The file is missing; whoever opens it meets that.
  }
  return outcome;
}

}  // namespace

void ExtractedFile::throwIfNoRoom() const {
  if (!noRoom.empty()) throw NoRoomForFile(noRoom);
}

ExtractionAhead::~ExtractionAhead() {
  cancel();
}

void ExtractionAhead::start(std::int32_t key, ExtractionRequest extraction,
                            std::function<void()> finished) {
  cancel();
  stop_.store(false);
  key_ = key;
  target_ = extraction.target;
  extraction.stop = &stop_;
  std::promise<ExtractedFile> outcome;
  std::future<ExtractedFile> pending = outcome.get_future();
  try {
    worker_ = std::thread([extraction = std::move(extraction), outcome = std::move(outcome),
                           finished = std::move(finished)]() mutable {
      outcome.set_value(extract(extraction));
      // The outcome is there before anyone is woken for it.
      try {
        if (finished) finished();
      } catch (...) {
        // Nobody is woken; whoever asks next still finds the outcome.
      }
    });
    pending_ = std::move(pending);
  } catch (const std::system_error&) {
    // No thread to be had: nothing is held, and the caller writes the file itself.
  }
}

void ExtractionAhead::writeHere(std::int32_t key, const ExtractionRequest& extraction) {
  cancel();
  key_ = key;
  target_ = extraction.target;
  std::promise<ExtractedFile> done;
  done.set_value(extract(extraction));
  pending_ = done.get_future();
}

bool ExtractionAhead::ready() const {
  return !pending_.valid() ||
         pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<ExtractedFile> ExtractionAhead::take(std::int32_t key) {
  if (!holds(key)) {
    cancel();
    return std::nullopt;
  }
  std::future<ExtractedFile> pending = std::move(pending_);
  ExtractedFile outcome = pending.get();
  if (worker_.joinable()) worker_.join();
  return outcome;
}

void ExtractionAhead::cancel() {
  if (!pending_.valid()) return;
  stop_.store(true);
  pending_.wait();
  pending_ = {};
  if (worker_.joinable()) worker_.join();
  deleteTempFile(target_);
}

}  // namespace glimmer
