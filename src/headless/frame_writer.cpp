#include "headless/frame_writer.h"

#include <algorithm>

#include "headless/frame_recorder.h"
#include "headless/screen_png.h"

namespace glimmer {

FrameWriter::FrameWriter() : threadCount_(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)) {
  threads_.reserve(threadCount_);
  for (std::size_t i = 0; i < threadCount_; ++i) threads_.emplace_back([this] { work(); });
}

FrameWriter::~FrameWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (auto& thread : threads_) thread.join();
}

void FrameWriter::write(std::filesystem::path file, const Bitmap32& screen) {
  Bitmap32 copy = takeBuffer(screen);
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.size() < queueLimit() || error_; });
  throwFirstError();
  jobs_.push_back({std::move(file), std::move(copy)});
  changed_.notify_all();
}

void FrameWriter::finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return (jobs_.empty() && busy_ == 0) || error_; });
  throwFirstError();
}

Bitmap32 FrameWriter::takeBuffer(const Bitmap32& like) {
  Bitmap32 buffer;
  {
    std::lock_guard lock(mutex_);
    const auto same = std::find_if(spare_.begin(), spare_.end(), [&like](const Bitmap32& b) {
      return b.width() == like.width() && b.height() == like.height();
    });
    if (same != spare_.end()) {
      buffer = std::move(*same);
      spare_.erase(same);
    }
  }
  if (buffer.width() != like.width() || buffer.height() != like.height()) {
    buffer = Bitmap32(like.width(), like.height());
  }
  std::copy(like.pixels().begin(), like.pixels().end(), buffer.pixels().begin());
  return buffer;
}

void FrameWriter::throwFirstError() {
  if (error_) std::rethrow_exception(error_);
}

void FrameWriter::work() {
  ScreenPngEncoder encoder;
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
    if (jobs_.empty()) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    ++busy_;
    lock.unlock();
    std::exception_ptr failure;
    try {
      writeFileBytesOrThrow(job.file, encoder.encode(job.screen));
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    --busy_;
    if (failure && !error_) error_ = failure;
    if (spare_.size() < queueLimit() + 1) spare_.push_back(std::move(job.screen));
    changed_.notify_all();
  }
}

}  // namespace glimmer
