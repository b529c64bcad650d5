#include "export/export_tap.h"

#include <algorithm>
#include <utility>

#include "core/package/media_extensions.h"
#include "export/movie_probe.h"
#include "headless/media_duration.h"

namespace glimmer {

ExportTap::ExportTap(VideoFileWriter& writer, int fps, std::optional<std::uint64_t> untilMs,
                     ExportProgress& progress)
    : writer_(writer), fps_(fps), untilMs_(untilMs), progress_(progress), movie_(writer) {}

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
    while (frameStartMs(nextFrame_) < step) {
      movie_.frameAt(frameStartMs(nextFrame_));
      writer_.pushFrame(nextFrame_++);
    }
    sentMs_ = step;
  }
  progress_.update(timeMs);
}

void ExportTap::screenChanged(std::uint64_t timeMs, const Bitmap32& screen) {
  if (pastEnd(timeMs)) return;
  guarded([&] {
    sendUntil(timeMs);
    if (!movie_.screenChanged(screen)) writer_.setScreen(screen);
  });
}

void ExportTap::playStarted(std::uint64_t timeMs, const TappedPlay& play) {
  if (pastEnd(timeMs)) return;
  guarded([&] {
    // The frames before the play show what came before it.
    sendUntil(timeMs);
    const auto known = media_.find(play.file);
    const KnownMedia* media = known != media_.end() ? &known->second : nullptr;
    const float gain = static_cast<float>(std::clamp(play.volume, 0, 1000)) / 1000.0f;
    mixer_.start(frameAtMs(timeMs), play.player, media ? media->sound : nullptr, play.fromMs, gain);
    showLength_.soundChanged(timeMs, mixer_.playing());
    if (!play.inPanel) return;
    const Rect picture = media ? media->picture : Rect{};
    if (picture.isEmpty()) noteUndecodedPictures(media ? *media : KnownMedia{});
    movie_.playStarted(timeMs, play, picture);
  });
}

void ExportTap::playStopped(std::uint64_t timeMs, int player) {
  if (pastEnd(timeMs)) return;
  guarded([&] {
    sendUntil(timeMs);
    mixer_.stop(frameAtMs(timeMs), player);
    showLength_.soundChanged(timeMs, mixer_.playing());
    movie_.playStopped(timeMs, player);
  });
}

void ExportTap::moviePanelChanged(std::uint64_t timeMs, const PanelBounds& bounds, bool visible) {
  if (pastEnd(timeMs)) return;
  guarded([&] {
    sendUntil(timeMs);
    movie_.panelChanged(bounds, visible);
  });
}

void ExportTap::noteUndecodedPictures(const KnownMedia& media) {
  if (std::exchange(picturesNoted_, true)) return;
  const std::string reason =
      media.pictureFailure.empty() ? "its file did not open" : media.pictureFailure;
  progress_.note("glimmer: the pictures of video item " + std::to_string(shownItem_) +
                 " do not decode here (" + reason +
                 "): the export shows its background and logo instead, as the saver does for a "
                 "video that fails");
}

void ExportTap::itemShown(std::uint64_t timeMs, std::int32_t index) {
  shownItem_ = index;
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

std::optional<TappedMedia> ExportTap::media(const std::filesystem::path& file) {
  // Decoded now: the file is the saver's temporary copy, which may be gone when the play ends.
  KnownMedia media;
  guarded([&] { media = decodeMedia(file); });
  if (!media.sound) return std::nullopt;
  // A movie lasts as long as its longer stream.
  std::optional<std::uint32_t> duration = media.durationMs;
  if (media.sound->frames() > 0)
    duration = std::max({duration.value_or(0), std::uint32_t{1}, media.sound->durationMs()});
  // Pictures that do not say how long they last play as long as a headless run plays a video.
  if (!duration && !media.picture.isEmpty()) duration = DefaultPlayMs;
  const Rect picture = media.picture;
  keepMedia(file, std::move(media));
  if (!duration) return std::nullopt;
  return TappedMedia{.durationMs = *duration, .picture = picture};
}

ExportTap::KnownMedia ExportTap::decodeMedia(const std::filesystem::path& file) const {
  const std::uint32_t longest =
      untilMs_ ? static_cast<std::uint32_t>(std::min<std::uint64_t>(*untilMs_, LongestSoundMs))
               : LongestSoundMs;
  KnownMedia media;
  media.sound = decodeSound(file, longest);
  if (mediaKindOfExtension(file.extension().string()) != MediaKind::Video) return media;
  const MovieProbe probe = probeMovie(file);
  media.picture = probe.picture;
  media.pictureFailure = probe.failure;
  media.durationMs = probe.durationMs;
  return media;
}

void ExportTap::keepMedia(const std::filesystem::path& file, KnownMedia media) {
  // A play holds its own sound; the ones kept here wait for a play to start, one per player.
  if (!media_.contains(file)) {
    decodedOrder_.push_back(file);
    if (decodedOrder_.size() > KeptMedia) {
      media_.erase(decodedOrder_.front());
      decodedOrder_.pop_front();
    }
  }
  media_[file] = std::move(media);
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
