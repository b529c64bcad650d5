#include "export/decoded_sound.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <atomic>
#include <cstring>

#include "export/gst_handles.h"

namespace glimmer {
namespace {

// decodebin's answers to autoplug-select.
constexpr int AutoplugTry = 0;
constexpr int AutoplugSkip = 2;

// Adaptive streaming demuxers (HLS, DASH, smooth streaming) load the parts a list names, from
// anywhere: a package's file never gets to send the export onto the network.
int refuseFetchingElements(GstElement*, GstPad*, GstCaps*, GstElementFactory* factory, gpointer) {
  const gchar* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
  if (klass && (std::strstr(klass, "Adaptive") || std::strstr(klass, "Source")))
    return AutoplugSkip;
  const gchar* name = GST_OBJECT_NAME(factory);
  if (name && (std::strstr(name, "hls") || std::strstr(name, "dash") || std::strstr(name, "mss")))
    return AutoplugSkip;
  return AutoplugTry;
}

// The first sound stream goes to the converter; anything else (pictures, further tracks) to a
// sink of its own that drops it.
void linkDecodedPad(GstElement* decoder, GstPad* pad, gpointer converterPointer) {
  auto* converter = static_cast<GstElement*>(converterPointer);
  GstCaps* caps = gst_pad_get_current_caps(pad);
  if (!caps) caps = gst_pad_query_caps(pad, nullptr);
  const bool audio =
      caps && gst_caps_get_size(caps) > 0 &&
      g_str_has_prefix(gst_structure_get_name(gst_caps_get_structure(caps, 0)), "audio/");
  if (caps) gst_caps_unref(caps);
  GstPad* sinkPad = gst_element_get_static_pad(converter, "sink");
  if (audio && !gst_pad_is_linked(sinkPad)) {
    gst_pad_link(pad, sinkPad);
  } else {
    GstElement* drop = gst_element_factory_make("fakesink", nullptr);
    GstElement* bin = GST_ELEMENT(gst_element_get_parent(decoder));
    if (drop && bin) {
      g_object_set(drop, "sync", FALSE, "async", FALSE, nullptr);
      gst_bin_add(GST_BIN(bin), drop);
      gst_element_sync_state_with_parent(drop);
      GstPad* dropPad = gst_element_get_static_pad(drop, "sink");
      gst_pad_link(pad, dropPad);
      gst_object_unref(dropPad);
    }
    if (bin) gst_object_unref(bin);
  }
  gst_object_unref(sinkPad);
}

void noteNoMorePads(GstElement*, gpointer flag) {
  static_cast<std::atomic<bool>*>(flag)->store(true);
}

bool converterLinked(GstElement* converter) {
  GstPad* pad = gst_element_get_static_pad(converter, "sink");
  const bool linked = gst_pad_is_linked(pad);
  gst_object_unref(pad);
  return linked;
}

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
  ensureGstreamer();
  auto sound = std::make_shared<DecodedSound>();
  ElementHandle pipeline = parsePipeline(
      "filesrc name=source ! decodebin name=decoder "
      "audioconvert name=converter ! audioresample ! "
      "audio/x-raw,format=F32LE,rate=48000,channels=2,layout=interleaved ! "
      "appsink name=sink sync=false max-buffers=8",
      "the sound of " + file.string());
  g_object_set(childNamed(pipeline.get(), "source").get(), "location", file.c_str(), nullptr);
  ElementHandle decoder = childNamed(pipeline.get(), "decoder");
  ElementHandle converter = childNamed(pipeline.get(), "converter");
  g_signal_connect(decoder.get(), "autoplug-select", G_CALLBACK(refuseFetchingElements), nullptr);
  g_signal_connect(decoder.get(), "pad-added", G_CALLBACK(linkDecodedPad), converter.get());
  std::atomic<bool> allPads{false};
  g_signal_connect(decoder.get(), "no-more-pads", G_CALLBACK(noteNoMorePads), &allPads);
  ElementHandle sink = childNamed(pipeline.get(), "sink");
  const std::size_t limit = static_cast<std::size_t>(maxMs) * MixRate / 1000 * MixChannels;
  if (gst_element_set_state(pipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    return sound;
  }
  auto* appSink = GST_APP_SINK(sink.get());
  BusHandle bus(gst_element_get_bus(pipeline.get()));
  while (sound->samples.size() < limit) {
    GstSample* sample = gst_app_sink_try_pull_sample(appSink, 100 * GST_MSECOND);
    if (sample) {
      appendSample(sample, *sound, limit);
      gst_sample_unref(sample);
      continue;
    }
    if (gst_app_sink_is_eos(appSink)) break;
    // A file without sound, or one nothing decodes, ends in an error instead.
    MessageHandle error(gst_bus_pop_filtered(bus.get(), GST_MESSAGE_ERROR));
    if (error) break;
    // A movie without sound: its pictures are all that decodebin found.
    if (allPads.load() && !converterLinked(converter.get())) break;
  }
  gst_element_set_state(pipeline.get(), GST_STATE_NULL);
  return sound;
}

}  // namespace glimmer
