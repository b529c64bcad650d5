#include "export/export_tap.h"

#include <algorithm>
#include <utility>

namespace glimmer {

ExportTap::ExportTap(VideoFileWriter& writer, int fps, std::optional<std::uint64_t> untilMs,
                     ExportProgress& progress)
    : writer_(writer), fps_(fps), untilMs_(untilMs), progress_(progress) {}

std::uint64_t ExportTap::frameStartMs(std::uint64_t index) const {
  // Rounded up: the frame shows every change made at or before its moment.
  return (index * 1000 + static_cast<std::uint64_t>(fps_) - 1) / static_cast<std::uint64_t>(fps_);
}

bool ExportTap::pastEnd(std::uint64_t timeMs) const {
  const auto end = endMs();
  return failure_ || (end && timeMs >= *end);
}

template <typename Step>
void ExportTap::guarded(Step step) {
  try {
    step();
  } catch (...) {
    if (!failure_) failure_ = std::current_exception();
  }
}

void ExportTap::sendUntil(std::uint64_t timeMs) {
  // In steps: the muxer takes sound and pictures side by side, and waits for the one that lags.
  while (sentMs_ < timeMs) {
    const std::uint64_t step = std::min(timeMs, sentMs_ + InterleaveMs);
    writer_.pushSound(mixer_.renderUntil(frameAtMs(step)));
    while (frameStartMs(nextFrame_) < step) writer_.pushFrame(nextFrame_++);
    sentMs_ = step;
  }
  progress_.update(timeMs);
}

void ExportTap::screenChanged(std::uint64_t timeMs, const Bitmap32& screen) {
  if (pastEnd(timeMs)) return;
  guarded([&] {
    sendUntil(timeMs);
    writer_.setScreen(screen);
  });
}

void ExportTap::playStarted(std::uint64_t timeMs, int player, const std::filesystem::path& file,
                            std::uint32_t fromMs) {
  if (pastEnd(timeMs)) return;
  const auto sound = sounds_.find(file);
  mixer_.start(frameAtMs(timeMs), player, sound != sounds_.end() ? sound->second : nullptr, fromMs);
  showLength_.soundChanged(timeMs, mixer_.playing());
}

void ExportTap::playStopped(std::uint64_t timeMs, int player) {
  if (pastEnd(timeMs)) return;
  mixer_.stop(frameAtMs(timeMs), player);
  showLength_.soundChanged(timeMs, mixer_.playing());
}

void ExportTap::itemShown(std::uint64_t timeMs, std::int32_t index) {
  showLength_.itemShown(timeMs, index);
  if (!untilMs_)
    if (const auto end = showLength_.endMs()) progress_.setTotal(*end);
}

void ExportTap::flashStartFailed(std::int32_t) {
  if (std::exchange(flashNoted_, true)) return;
  progress_.note(
      "glimmer: no Flash player runs in an export: Flash items show their background and logo "
      "only");
}

std::optional<std::uint32_t> ExportTap::playDurationMs(const std::filesystem::path& file) {
  // Decoded now: the file is the saver's temporary copy, which may be gone when the play ends.
  const std::uint32_t longest =
      untilMs_ ? static_cast<std::uint32_t>(std::min<std::uint64_t>(*untilMs_, LongestSoundMs))
               : LongestSoundMs;
  std::shared_ptr<const DecodedSound> sound;
  guarded([&] { sound = decodeSound(file, longest); });
  if (!sound) return std::nullopt;
  const bool decoded = sound->frames() > 0;
  const std::uint32_t duration = std::max<std::uint32_t>(1, sound->durationMs());
  keepSound(file, std::move(sound));
  if (!decoded) return std::nullopt;
  return duration;
}

void ExportTap::keepSound(const std::filesystem::path& file,
                          std::shared_ptr<const DecodedSound> sound) {
  // A play holds its own sound; the ones kept here wait for a play to start, one per player.
  if (!sounds_.contains(file)) {
    decodedOrder_.push_back(file);
    if (decodedOrder_.size() > KeptSounds) {
      sounds_.erase(decodedOrder_.front());
      decodedOrder_.pop_front();
    }
  }
  sounds_[file] = std::move(sound);
}

std::optional<std::uint64_t> ExportTap::endMs() const {
  if (failure_) return 0;
  if (untilMs_) return untilMs_;
  return showLength_.endMs();
}

void ExportTap::runEnded(std::uint64_t timeMs) {
  const auto end = endMs();
  // A saver that ends by itself, or a signal, ends the video there.
  lengthMs_ = end ? std::min(*end, timeMs) : timeMs;
  if (failure_) return;
  guarded([&] { sendUntil(lengthMs_); });
  progress_.done(lengthMs_);
}

}  // namespace glimmer
