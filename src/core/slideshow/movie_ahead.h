#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>

#include "core/package/extraction.h"

namespace glimmer {

// Writes the file of one movie item (Flash or video, possibly very large) on a worker thread, so
// that the UI thread never waits for it and input can end the saver meanwhile. Holds one item at
// most; starting another stops the one before. Stopping is prompt: the worker checks between
// chunks. The worker shares only its stop flag with the UI thread, and hands over the result.
class MovieAhead {
 public:
  MovieAhead() = default;
  MovieAhead(const MovieAhead&) = delete;
  MovieAhead& operator=(const MovieAhead&) = delete;
  ~MovieAhead();

  // Starts writing item `index`'s file to `extraction.target`.
  void start(std::int32_t index, ExtractionRequest extraction);
  bool holds(std::int32_t index) const { return pending_.valid() && index_ == index; }
  // The worker has finished (or none runs).
  bool ready() const;
  // Waits for the worker; the file written for item `index`, or nothing when it failed or
  // another item was held. Nothing stays held.
  std::optional<std::filesystem::path> take(std::int32_t index);
  // Stops the worker, waits for it and removes what it wrote.
  void cancel();

 private:
  std::int32_t index_ = -1;
  std::filesystem::path target_;
  std::atomic<bool> stop_{false};
  std::future<bool> pending_;
};

}  // namespace glimmer
