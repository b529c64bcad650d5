#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "core/graphics/bitmap32.h"

namespace glimmer {

// Encodes and writes screen PNGs on threads of its own, one per processor (at most four), so that
// the slideshow goes on while frames are compressed; each frame names its own file, so the order
// in which they finish does not matter. At most `Depth` frames per thread wait; a further frame
// waits for room, which keeps memory bounded when the disk or the encoder is slower than the show.
class FrameWriter {
 public:
  static constexpr std::size_t Depth = 2;

  FrameWriter();
  ~FrameWriter();
  FrameWriter(const FrameWriter&) = delete;
  FrameWriter& operator=(const FrameWriter&) = delete;

  // Copies the screen now and writes it later. Throws the first error of an earlier write.
  void write(std::filesystem::path file, const Bitmap32& screen);
  // Returns once every frame is written; throws the first error of any write.
  void finish();

 private:
  struct Job {
    std::filesystem::path file;
    Bitmap32 screen;
  };

  void work();
  Bitmap32 takeBuffer(const Bitmap32& like);
  void throwFirstError();
  std::size_t queueLimit() const { return Depth * threadCount_; }

  const std::size_t threadCount_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  // Buffers of written frames, kept for the next copies: a screen-sized picture takes fresh
  // pages from the system each time otherwise.
  std::vector<Bitmap32> spare_;
  std::size_t busy_ = 0;
  bool stopping_ = false;
  std::exception_ptr error_;
  std::vector<std::thread> threads_;
};

}  // namespace glimmer
