#include "core/slideshow/movie_ahead.h"

#include <chrono>
#include <system_error>

#include "core/package/record_extraction.h"

namespace glimmer {

MovieAhead::~MovieAhead() {
  cancel();
}

void MovieAhead::start(std::int32_t index, ExtractionRequest extraction) {
  cancel();
  stop_.store(false);
  index_ = index;
  target_ = extraction.target;
  extraction.stop = &stop_;
  try {
    pending_ = std::async(std::launch::async, [extraction = std::move(extraction)] {
      return ExtractEmbeddedFile(extraction);
    });
  } catch (const std::system_error&) {
    // No thread to be had: the movie is written when it is shown, as without a worker.
  }
}

bool MovieAhead::ready() const {
  return !pending_.valid() ||
         pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<std::filesystem::path> MovieAhead::take(std::int32_t index) {
  if (!holds(index)) {
    cancel();
    return std::nullopt;
  }
  std::future<bool> pending = std::move(pending_);
  if (!pending.get()) return std::nullopt;
  return target_;
}

void MovieAhead::cancel() {
  if (!pending_.valid()) return;
  stop_.store(true);
  pending_.wait();
  pending_ = {};
  deleteTempFile(target_);
}

}  // namespace glimmer
