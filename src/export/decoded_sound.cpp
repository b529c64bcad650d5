#include "export/decoded_sound.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <algorithm>

#include "export/decoding_pipeline.h"

namespace glimmer {
namespace {

void appendSample(GstSample* sample, DecodedSound& sound, std::size_t limit) {
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  GstMapInfo map;
  if (!buffer || !gst_buffer_map(buffer, &map, GST_MAP_READ)) return;
  const std::size_t floats = map.size / sizeof(float);
  const std::size_t room = limit - std::min(limit, sound.samples.size());
  const std::size_t taken = std::min(floats, room) / MixChannels * MixChannels;
  const auto* data = reinterpret_cast<const float*>(map.data);
  sound.samples.insert(sound.samples.end(), data, data + taken);
  gst_buffer_unmap(buffer, &map);
}

}  // namespace

std::shared_ptr<const DecodedSound> decodeSound(const std::filesystem::path& file,
                                                std::uint32_t maxMs) {
  auto sound = std::make_shared<DecodedSound>();
  DecodingPipeline pipeline(file,
                            "audioconvert name=target ! audioresample ! "
                            "audio/x-raw,format=F32LE,rate=48000,channels=2,layout=interleaved ! "
                            "appsink name=sink sync=false max-buffers=8",
                            "audio/", "the sound of " + file.string());
  ElementHandle sink = childNamed(pipeline.get(), "sink");
  const std::size_t limit = static_cast<std::size_t>(maxMs) * MixRate / 1000 * MixChannels;
  if (!pipeline.play()) return sound;
  auto* appSink = GST_APP_SINK(sink.get());
  while (sound->samples.size() < limit) {
    GstSample* sample = gst_app_sink_try_pull_sample(appSink, 100 * GST_MSECOND);
    if (sample) {
      appendSample(sample, *sound, limit);
      gst_sample_unref(sample);
      continue;
    }
    if (gst_app_sink_is_eos(appSink)) break;
    // A file without sound, or one nothing decodes, ends in an error instead.
    if (pipeline.failed()) break;
    // A movie without sound: its pictures are all that decodebin found.
    if (pipeline.streamMissing()) break;
  }
  return sound;
}

}  // namespace glimmer
