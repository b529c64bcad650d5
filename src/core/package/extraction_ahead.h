#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "core/package/extraction.h"

namespace glimmer {

// What an extraction on a worker came to.
struct ExtractedFile {
  // The file written; empty when it could not be had.
  std::filesystem::path file;
  // Why not, when the file did not fit the free space (the item is then left out like a damaged
  // one); empty for every other failure, which the loader that opens the file meets.
  std::string noRoom;

  bool written() const { return !file.empty(); }
  // Throws NoRoomForFile with the reason when the file did not fit.
  void throwIfNoRoom() const;
};

// Writes one embedded file of the package (a movie, a picture, a melody, a sound; possibly
// gigabytes) on a worker thread, so that the UI thread never waits for it and input can end the
// saver meanwhile. Holds one file at most, named by a key of the caller's (an item or record
// index); starting another stops the one before. Stopping is prompt: the worker checks between
// chunks and leaves nothing behind. The worker shares only its stop flag with the UI thread and
// hands the outcome over through a future. All members are called on one thread.
class ExtractionAhead {
 public:
  ExtractionAhead() = default;
  ExtractionAhead(const ExtractionAhead&) = delete;
  ExtractionAhead& operator=(const ExtractionAhead&) = delete;
  ~ExtractionAhead();

  // Starts writing the file of `key` to `extraction.target`. `finished`, when given, runs on the
  // worker once the outcome is ready (to wake the owner's thread, which then finds ready() true;
  // it must not touch this object). When no thread can be had, nothing is held: the caller
  // writes the file itself.
  void start(std::int32_t key, ExtractionRequest extraction, std::function<void()> finished = {});
  // Writes the file of `key` here and now, as start() and a wait would.
  void writeHere(std::int32_t key, const ExtractionRequest& extraction);
  bool holds(std::int32_t key) const { return pending_.valid() && key_ == key; }
  // The key of the file last started.
  std::int32_t key() const { return key_; }
  // The worker has finished (or none runs).
  bool ready() const;
  // Waits for the worker; what it made of the file of `key`, or nothing when another key (or
  // none) was held. Nothing stays held.
  std::optional<ExtractedFile> take(std::int32_t key);
  // Stops the worker, waits for it and removes what it wrote.
  void cancel();

 private:
  std::int32_t key_ = -1;
  std::filesystem::path target_;
  std::atomic<bool> stop_{false};
  std::future<ExtractedFile> pending_;
  std::thread worker_;
};

}  // namespace glimmer
