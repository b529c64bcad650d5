#pragma once

#include <gst/video/video.h>

#include <cstdint>
#include <filesystem>
#include <span>

#include "core/graphics/bitmap32.h"
#include "export/encoder_profile.h"
#include "export/gst_handles.h"

namespace glimmer {

// A GStreamer pipeline from two application sources (screens, mixed sound) through the
// profile's encoders and muxer into `file`. Frames come at a constant rate; a frame that repeats
// the one before shares its pixels.
class VideoFileWriter {
 public:
  VideoFileWriter(const std::filesystem::path& file, int width, int height, int fps,
                  const EncoderProfile& profile);
  ~VideoFileWriter();
  VideoFileWriter(const VideoFileWriter&) = delete;
  VideoFileWriter& operator=(const VideoFileWriter&) = delete;

  // The screen from now on; sent with each following frame until the next one.
  void setScreen(const Bitmap32& screen);
  // The screen the frames show now (black before the first), for pictures drawn over it.
  void copyScreen(Bitmap32& screen) const;
  // Sends the current screen as frame `index` (frames are numbered from 0 at the show's start).
  void pushFrame(std::uint64_t index);
  // Sends interleaved stereo samples that follow the ones sent before.
  void pushSound(std::span<const float> samples);
  // Ends both streams and waits until the file is complete; throws on an encoding error.
  void finish();

 private:
  void throwOnError();
  // The screen in the encoders' format, converted once however often it repeats.
  GstBuffer* convertedScreen();
  GstClockTime frameTime(std::uint64_t index) const;

  ElementHandle pipeline_;
  ElementHandle video_;
  ElementHandle audio_;
  BusHandle bus_;
  GstBuffer* screen_ = nullptr;
  GstBuffer* converted_ = nullptr;
  GstVideoInfo screenInfo_{};
  GstVideoInfo encodedInfo_{};
  GstVideoConverter* converter_ = nullptr;
  int width_;
  int height_;
  int fps_;
  std::uint64_t soundFrames_ = 0;
  bool finished_ = false;
};

}  // namespace glimmer
