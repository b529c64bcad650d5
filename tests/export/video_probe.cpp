#include "video_probe.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "export/gst_handles.h"

namespace glimmer::test {
namespace {

std::string codecOf(GstDiscovererStreamInfo* stream) {
  GstCaps* caps = gst_discoverer_stream_info_get_caps(stream);
  if (!caps) return {};
  gchar* description = gst_pb_utils_get_codec_description(caps);
  std::string text = description ? description : "";
  g_free(description);
  gst_caps_unref(caps);
  return text;
}

void noteStreams(GstDiscovererInfo* info, VideoFacts& facts) {
  GList* videos = gst_discoverer_info_get_video_streams(info);
  for (GList* item = videos; item; item = item->next) {
    auto* video = GST_DISCOVERER_VIDEO_INFO(item->data);
    ++facts.videoStreams;
    facts.width = static_cast<int>(gst_discoverer_video_info_get_width(video));
    facts.height = static_cast<int>(gst_discoverer_video_info_get_height(video));
    facts.fpsNumerator = static_cast<int>(gst_discoverer_video_info_get_framerate_num(video));
    facts.fpsDenominator = static_cast<int>(gst_discoverer_video_info_get_framerate_denom(video));
    facts.videoCodec = codecOf(GST_DISCOVERER_STREAM_INFO(video));
  }
  gst_discoverer_stream_info_list_free(videos);
  GList* audios = gst_discoverer_info_get_audio_streams(info);
  for (GList* item = audios; item; item = item->next) {
    ++facts.audioStreams;
    facts.audioCodec = codecOf(GST_DISCOVERER_STREAM_INFO(item->data));
  }
  gst_discoverer_stream_info_list_free(audios);
}

}  // namespace

VideoFacts discoverVideo(const std::filesystem::path& file) {
  ensureGstreamer();
  GError* error = nullptr;
  GstDiscoverer* discoverer = gst_discoverer_new(10 * GST_SECOND, &error);
  if (!discoverer) throw std::runtime_error("no discoverer");
  gchar* uri = gst_filename_to_uri(file.c_str(), nullptr);
  GstDiscovererInfo* info = gst_discoverer_discover_uri(discoverer, uri, &error);
  g_free(uri);
  VideoFacts facts;
  if (info && gst_discoverer_info_get_result(info) == GST_DISCOVERER_OK) {
    facts.durationSeconds =
        static_cast<double>(gst_discoverer_info_get_duration(info)) / GST_SECOND;
    noteStreams(info, facts);
  }
  if (info) g_object_unref(info);
  if (error) g_error_free(error);
  g_object_unref(discoverer);
  return facts;
}

std::map<std::int64_t, Bitmap32> decodeFrames(const std::filesystem::path& file, int fps) {
  ensureGstreamer();
  ElementHandle pipeline = parsePipeline(
      "filesrc name=source ! decodebin ! videoconvert ! video/x-raw,format=BGRx ! "
      "appsink name=sink sync=false",
      file.string());
  g_object_set(childNamed(pipeline.get(), "source").get(), "location", file.c_str(), nullptr);
  ElementHandle sink = childNamed(pipeline.get(), "sink");
  gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
  std::map<std::int64_t, Bitmap32> frames;
  while (GstSample* sample =
             gst_app_sink_try_pull_sample(GST_APP_SINK(sink.get()), 10 * GST_SECOND)) {
    GstStructure* format = gst_caps_get_structure(gst_sample_get_caps(sample), 0);
    int width = 0, height = 0;
    gst_structure_get_int(format, "width", &width);
    gst_structure_get_int(format, "height", &height);
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstMapInfo map;
    gst_buffer_map(buffer, &map, GST_MAP_READ);
    Bitmap32 picture(width, height);
    for (int y = 0; y < height; ++y)
      std::memcpy(picture.row(y), map.data + static_cast<std::size_t>(y) * width * 4,
                  static_cast<std::size_t>(width) * 4);
    gst_buffer_unmap(buffer, &map);
    const auto index = static_cast<std::int64_t>(
        std::llround(static_cast<double>(GST_BUFFER_PTS(buffer)) * fps / GST_SECOND));
    frames.emplace(index, std::move(picture));
    gst_sample_unref(sample);
  }
  gst_element_set_state(pipeline.get(), GST_STATE_NULL);
  return frames;
}

double meanAbsoluteDifference(const Bitmap32& a, const Bitmap32& b) {
  if (a.width() != b.width() || a.height() != b.height())
    throw std::invalid_argument("pictures of different sizes");
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      for (int shift : {0, 8, 16})
        sum += std::abs(static_cast<int>((a.pixel(x, y) >> shift) & 0xFF) -
                        static_cast<int>((b.pixel(x, y) >> shift) & 0xFF));
  return sum / (3.0 * a.width() * a.height());
}

}  // namespace glimmer::test
