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

// Encodes and writes screen PNGs on a thread of its own, so that the slideshow goes on while a
// frame is compressed. At most `Depth` frames wait; a further frame waits for room, which keeps
// memory bounded when the disk or the encoder is slower than the show.
class FrameWriter {
 public:
  static constexpr std::size_t Depth = 3;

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

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  // Buffers of written frames, kept for the next copies: a screen-sized picture takes fresh
  // pages from the system each time otherwise.
  std::vector<Bitmap32> spare_;
  bool busy_ = false;
  bool stopping_ = false;
  std::exception_ptr error_;
  std::thread thread_;
};

}  // namespace glimmer
