#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "export/decoded_sound.h"
#include "export/export_progress.h"
#include "export/movie_overlay.h"
#include "export/show_length.h"
#include "export/sound_mixer.h"
#include "export/video_file_writer.h"
#include "headless/headless_tap.h"

namespace glimmer {

// Turns what a headless run shows and plays into the frames and the sound of a video: frame k
// (at k / fps seconds) shows the screen as it stood then, with the picture of the video the
// movie panel showed then; the plays are decoded and mixed, at their volume, at the moments the
// run started and stopped them.
class ExportTap : public HeadlessTap {
 public:
  ExportTap(VideoFileWriter& writer, int fps, std::optional<std::uint64_t> untilMs,
            ExportProgress& progress);

  void screenChanged(std::uint64_t timeMs, const Bitmap32& screen) override;
  void playStarted(std::uint64_t timeMs, const TappedPlay& play) override;
  void playStopped(std::uint64_t timeMs, int player) override;
  void moviePanelChanged(std::uint64_t timeMs, const PanelBounds& bounds, bool visible) override;
  void itemShown(std::uint64_t timeMs, std::int32_t index) override;
  void flashStartFailed(std::int32_t index) override;
  std::optional<TappedMedia> media(const std::filesystem::path& file) override;
  std::optional<std::uint64_t> endMs() const override;
  void runEnded(std::uint64_t timeMs) override;

  // The length of the video once the run has ended.
  std::uint64_t lengthMs() const { return lengthMs_; }
  // Throws the first encoding error; one stops the run, as it must not unwind through the saver.
  void rethrowFailure() const {
    if (failure_) std::rethrow_exception(failure_);
  }

  // The most of one sound that is decoded.
  static constexpr std::uint32_t LongestSoundMs = 10 * 60 * 1000;

 private:
  bool pastEnd(std::uint64_t timeMs) const;
  template <typename Step>
  void guarded(Step step);
  // Sends the frames that start before `timeMs`, and the sound up to then.
  void sendUntil(std::uint64_t timeMs);
  std::uint64_t frameStartMs(std::uint64_t index) const;

  // What a file plays, decoded when a player opens it.
  struct KnownMedia {
    std::shared_ptr<const DecodedSound> sound;
    // A video's natural rectangle; empty for sound, and for a video whose pictures do not
    // decode, which `pictureFailure` explains.
    Rect picture;
    std::string pictureFailure;
    // A movie's play time as its container gives it.
    std::optional<std::uint32_t> durationMs;
  };
  KnownMedia decodeMedia(const std::filesystem::path& file) const;
  void keepMedia(const std::filesystem::path& file, KnownMedia media);
  void noteUndecodedPictures(const KnownMedia& media);

  static constexpr std::uint64_t InterleaveMs = 500;
  // Each of the few players opens one file at a time.
  static constexpr std::size_t KeptMedia = 4;

  VideoFileWriter& writer_;
  int fps_;
  std::optional<std::uint64_t> untilMs_;
  ExportProgress& progress_;
  SoundMixer mixer_;
  ShowLength showLength_;
  MovieOverlay movie_;
  std::map<std::filesystem::path, KnownMedia> media_;
  std::deque<std::filesystem::path> decodedOrder_;
  std::uint64_t nextFrame_ = 0;
  std::uint64_t sentMs_ = 0;
  std::uint64_t lengthMs_ = 0;
  std::int32_t shownItem_ = -1;
  bool flashNoted_ = false;
  bool picturesNoted_ = false;
  std::exception_ptr failure_;
};

}  // namespace glimmer
