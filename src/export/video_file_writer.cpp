#include "export/video_file_writer.h"

#include <gst/app/gstappsrc.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "export/decoded_sound.h"

namespace glimmer {
namespace {

std::string pipelineText(const EncoderProfile& profile) {
  // The queues let conversion, encoding and muxing run on threads of their own; the sound
  // queue holds what the encoders' look-ahead keeps the muxer from taking yet.
  return "appsrc name=video format=time block=true ! "
         "queue max-size-buffers=4 max-size-bytes=0 max-size-time=0 ! " +
         profile.videoEncoder + " ! queue ! mux. " +
         "appsrc name=audio format=time block=true ! audioconvert ! audioresample ! "
         "queue max-size-buffers=0 max-size-bytes=0 max-size-time=30000000000 ! " +
         profile.audioEncoder + " ! queue ! " + profile.muxer + " name=mux ! filesink name=file";
}

GstVideoInfo videoInfo(GstVideoFormat format, int width, int height, int fps) {
  GstVideoInfo info;
  gst_video_info_set_format(&info, format, static_cast<guint>(width), static_cast<guint>(height));
  info.fps_n = fps;
  info.fps_d = 1;
  return info;
}

GstCaps* soundCaps() {
  return gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, "F32LE", "rate", G_TYPE_INT,
                             MixRate, "channels", G_TYPE_INT, MixChannels, "layout", G_TYPE_STRING,
                             "interleaved", nullptr);
}

void configureSource(GstElement* source, GstCaps* caps, guint64 maxBytes) {
  g_object_set(source, "caps", caps, "max-bytes", maxBytes, nullptr);
  gst_caps_unref(caps);
}

}  // namespace

VideoFileWriter::VideoFileWriter(const std::filesystem::path& file, int width, int height, int fps,
                                 const EncoderProfile& profile)
    : width_(width), height_(height), fps_(fps) {
  ensureGstreamer();
  pipeline_ = parsePipeline(pipelineText(profile), file.string());
  video_ = childNamed(pipeline_.get(), "video");
  audio_ = childNamed(pipeline_.get(), "audio");
  const auto frameBytes = static_cast<guint64>(width) * static_cast<guint64>(height) * 4;
  screenInfo_ = videoInfo(GST_VIDEO_FORMAT_BGRx, width, height, fps);
  encodedInfo_ = videoInfo(GST_VIDEO_FORMAT_I420, width, height, fps);
  converter_ = gst_video_converter_new(
      &screenInfo_, &encodedInfo_,
      gst_structure_new("options", GST_VIDEO_CONVERTER_OPT_THREADS, G_TYPE_UINT, 2u, nullptr));
  if (!converter_) throw std::runtime_error("cannot convert screens for " + file.string());
  configureSource(video_.get(), gst_video_info_to_caps(&encodedInfo_), frameBytes * 2);
  configureSource(audio_.get(), soundCaps(), MixRate * MixChannels * sizeof(float) * 2);
  g_object_set(childNamed(pipeline_.get(), "file").get(), "location", file.c_str(), nullptr);
  bus_.reset(gst_element_get_bus(pipeline_.get()));
  if (gst_element_set_state(pipeline_.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
    throwOnError();
    throw std::runtime_error("cannot start writing " + file.string());
  }
}

VideoFileWriter::~VideoFileWriter() {
  gst_element_set_state(pipeline_.get(), GST_STATE_NULL);
  if (screen_) gst_buffer_unref(screen_);
  if (converted_) gst_buffer_unref(converted_);
  if (converter_) gst_video_converter_free(converter_);
}

GstClockTime VideoFileWriter::frameTime(std::uint64_t index) const {
  return gst_util_uint64_scale(index, GST_SECOND, static_cast<guint64>(fps_));
}

void VideoFileWriter::setScreen(const Bitmap32& screen) {
  if (converted_) gst_buffer_unref(std::exchange(converted_, nullptr));
  if (screen_) gst_buffer_unref(screen_);
  const gsize bytes = static_cast<gsize>(width_) * static_cast<gsize>(height_) * 4;
  screen_ = gst_buffer_new_allocate(nullptr, bytes, nullptr);
  GstMapInfo map;
  gst_buffer_map(screen_, &map, GST_MAP_WRITE);
  std::memset(map.data, 0, bytes);
  const int rows = std::min(height_, screen.height());
  const auto rowBytes = static_cast<std::size_t>(std::min(width_, screen.width())) * 4;
  for (int y = 0; y < rows; ++y)
    std::memcpy(map.data + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 4,
                screen.row(y), rowBytes);
  gst_buffer_unmap(screen_, &map);
}

void VideoFileWriter::copyScreen(Bitmap32& screen) const {
  screen.resize(width_, height_);
  if (!screen_) return;
  GstMapInfo map;
  if (!gst_buffer_map(screen_, &map, GST_MAP_READ)) return;
  std::memcpy(screen.pixels().data(), map.data,
              std::min<std::size_t>(map.size, screen.pixels().size_bytes()));
  gst_buffer_unmap(screen_, &map);
}

void VideoFileWriter::pushFrame(std::uint64_t index) {
  if (!screen_) {
    Bitmap32 black(width_, height_);
    setScreen(black);
  }
  // A new buffer around the same pixels: only its times differ.
  GstBuffer* frame = gst_buffer_copy(convertedScreen());
  GST_BUFFER_PTS(frame) = frameTime(index);
  GST_BUFFER_DURATION(frame) = frameTime(index + 1) - frameTime(index);
  if (gst_app_src_push_buffer(GST_APP_SRC(video_.get()), frame) != GST_FLOW_OK) throwOnError();
}

GstBuffer* VideoFileWriter::convertedScreen() {
  if (converted_) return converted_;
  converted_ = gst_buffer_new_allocate(nullptr, GST_VIDEO_INFO_SIZE(&encodedInfo_), nullptr);
  GstVideoFrame in, out;
  gst_video_frame_map(&in, &screenInfo_, screen_, GST_MAP_READ);
  gst_video_frame_map(&out, &encodedInfo_, converted_, GST_MAP_WRITE);
  gst_video_converter_frame(converter_, &in, &out);
  gst_video_frame_unmap(&out);
  gst_video_frame_unmap(&in);
  return converted_;
}

void VideoFileWriter::pushSound(std::span<const float> samples) {
  if (samples.empty()) return;
  const gsize bytes = samples.size_bytes();
  GstBuffer* buffer = gst_buffer_new_allocate(nullptr, bytes, nullptr);
  gst_buffer_fill(buffer, 0, samples.data(), bytes);
  const std::uint64_t frames = samples.size() / MixChannels;
  GST_BUFFER_PTS(buffer) = gst_util_uint64_scale(soundFrames_, GST_SECOND, MixRate);
  GST_BUFFER_DURATION(buffer) =
      gst_util_uint64_scale(soundFrames_ + frames, GST_SECOND, MixRate) - GST_BUFFER_PTS(buffer);
  soundFrames_ += frames;
  if (gst_app_src_push_buffer(GST_APP_SRC(audio_.get()), buffer) != GST_FLOW_OK) throwOnError();
}

void VideoFileWriter::finish() {
  gst_app_src_end_of_stream(GST_APP_SRC(video_.get()));
  gst_app_src_end_of_stream(GST_APP_SRC(audio_.get()));
  MessageHandle message(
      gst_bus_timed_pop_filtered(bus_.get(), GST_CLOCK_TIME_NONE,
                                 static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)));
  if (message && GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR)
    throw std::runtime_error("encoding failed: " + errorMessageText(message.get()));
  gst_element_set_state(pipeline_.get(), GST_STATE_NULL);
  finished_ = true;
}

void VideoFileWriter::throwOnError() {
  MessageHandle message(gst_bus_pop_filtered(bus_.get(), GST_MESSAGE_ERROR));
  if (message) throw std::runtime_error("encoding failed: " + errorMessageText(message.get()));
  throw std::runtime_error("encoding stopped");
}

}  // namespace glimmer
