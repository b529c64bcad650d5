#include "export/movie_probe.h"

#include <gst/app/gstappsink.h>

#include <chrono>
#include <limits>

#include "export/decoding_pipeline.h"

namespace glimmer {
namespace {

// A first picture that takes longer than this is not waited for: no file may hold the export.
constexpr auto FirstPictureWait = std::chrono::seconds(10);

std::string failureOf(DecodingPipeline& pipeline) {
  pipeline.failed();
  const std::string failure = pipeline.failure();
  return failure.empty() ? "the file holds no pictures GStreamer decodes" : failure;
}

void noteFirstPicture(GstSample* sample, DecodingPipeline& pipeline, MovieProbe& probe) {
  GstCaps* caps = gst_sample_get_caps(sample);
  int width = 0;
  int height = 0;
  if (caps && gst_caps_get_size(caps) > 0) {
    const GstStructure* format = gst_caps_get_structure(caps, 0);
    gst_structure_get_int(format, "width", &width);
    gst_structure_get_int(format, "height", &height);
  }
  if (width <= 0 || height <= 0) {
    probe.failure = "its pictures have no size";
    return;
  }
  probe.picture = {0, 0, width, height};
  gint64 duration = 0;
  if (gst_element_query_duration(pipeline.get(), GST_FORMAT_TIME, &duration) && duration > 0) {
    const auto ms = static_cast<std::uint64_t>(duration) / GST_MSECOND;
    probe.durationMs = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(ms, std::numeric_limits<std::uint32_t>::max()));
  }
}

}  // namespace

MovieProbe probeMovie(const std::filesystem::path& file) {
  MovieProbe probe;
  DecodingPipeline pipeline(file, "appsink name=target sync=false max-buffers=1", "video/x-raw",
                            "the pictures of " + file.string());
  ElementHandle sink = childNamed(pipeline.get(), "target");
  auto* appSink = GST_APP_SINK(sink.get());
  if (!pipeline.play()) {
    probe.failure = failureOf(pipeline);
    return probe;
  }
  const auto giveUp = std::chrono::steady_clock::now() + FirstPictureWait;
  while (std::chrono::steady_clock::now() < giveUp) {
    if (GstSample* sample = gst_app_sink_try_pull_sample(appSink, 100 * GST_MSECOND)) {
      noteFirstPicture(sample, pipeline, probe);
      gst_sample_unref(sample);
      return probe;
    }
    if (pipeline.failed() || gst_app_sink_is_eos(appSink) || pipeline.streamMissing()) {
      probe.failure = failureOf(pipeline);
      return probe;
    }
  }
  probe.failure = "its first picture did not decode within " +
                  std::to_string(FirstPictureWait.count()) + " seconds";
  return probe;
}

}  // namespace glimmer
