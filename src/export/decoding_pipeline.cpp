#include "export/decoding_pipeline.h"

#include <gst/pbutils/pbutils.h>

#include <cstring>
#include <mutex>
#include <utility>

namespace glimmer {
namespace {

// decodebin's answers to autoplug-select.
constexpr int AutoplugTry = 0;
constexpr int AutoplugExpose = 1;
constexpr int AutoplugSkip = 2;

constexpr int DecoderThreads = 2;

// Adaptive streaming demuxers (HLS, DASH, smooth streaming) load the parts a list names, from
// anywhere: a package's file never gets to send the export onto the network.
bool fetches(GstElementFactory* factory) {
  const gchar* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
  if (klass && (std::strstr(klass, "Adaptive") || std::strstr(klass, "Source"))) return true;
  const gchar* name = GST_OBJECT_NAME(factory);
  return name &&
         (std::strstr(name, "hls") || std::strstr(name, "dash") || std::strstr(name, "mss"));
}

// A decoder of another kind of stream than the one wanted: its stream is dropped undecoded,
// which spares decoding a movie's pictures for its sound and the other way round.
bool decodesOtherStreams(GstElementFactory* factory, const std::string& streamPrefix) {
  const gchar* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
  if (!klass || !std::strstr(klass, "Decoder")) return false;
  const bool wantsSound = streamPrefix.starts_with("audio/");
  const bool sound = std::strstr(klass, "Audio") != nullptr;
  const bool pictures = std::strstr(klass, "Video") || std::strstr(klass, "Image");
  return wantsSound ? !sound : !pictures;
}

bool capsBeginWith(GstPad* pad, const std::string& prefix) {
  GstCaps* caps = gst_pad_get_current_caps(pad);
  if (!caps) caps = gst_pad_query_caps(pad, nullptr);
  const bool wanted =
      caps && gst_caps_get_size(caps) > 0 &&
      g_str_has_prefix(gst_structure_get_name(gst_caps_get_structure(caps, 0)), prefix.c_str());
  if (caps) gst_caps_unref(caps);
  return wanted;
}

void dropStream(GstElement* decoder, GstPad* pad) {
  GstElement* drop = gst_element_factory_make("fakesink", nullptr);
  GstElement* bin = GST_ELEMENT(gst_element_get_parent(decoder));
  if (drop && bin) {
    g_object_set(drop, "sync", FALSE, "async", FALSE, nullptr);
    gst_bin_add(GST_BIN(bin), drop);
    gst_element_sync_state_with_parent(drop);
    GstPad* dropPad = gst_element_get_static_pad(drop, "sink");
    gst_pad_link(pad, dropPad);
    gst_object_unref(dropPad);
  } else if (drop) {
    gst_object_unref(drop);
  }
  if (bin) gst_object_unref(bin);
}

}  // namespace

DecodingPipeline::DecodingPipeline(const std::filesystem::path& file, const std::string& rest,
                                   std::string streamPrefix, const std::string& what)
    : streamPrefix_(std::move(streamPrefix)) {
  ensureGstreamer();
  pipeline_ = parsePipeline("filesrc name=source ! decodebin name=decoder " + rest, what);
  g_object_set(childNamed(pipeline_.get(), "source").get(), "location", file.c_str(), nullptr);
  target_ = childNamed(pipeline_.get(), "target");
  ElementHandle decoder = childNamed(pipeline_.get(), "decoder");
  g_signal_connect(decoder.get(), "autoplug-select", G_CALLBACK(selectElement), this);
  g_signal_connect(decoder.get(), "pad-added", G_CALLBACK(padAdded), this);
  g_signal_connect(decoder.get(), "no-more-pads", G_CALLBACK(noMorePads), this);
  g_signal_connect(decoder.get(), "deep-element-added", G_CALLBACK(elementAdded), nullptr);
  bus_.reset(gst_element_get_bus(pipeline_.get()));
}

DecodingPipeline::~DecodingPipeline() {
  gst_element_set_state(pipeline_.get(), GST_STATE_NULL);
}

bool DecodingPipeline::play() {
  return gst_element_set_state(pipeline_.get(), GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
}

int DecodingPipeline::selectElement(GstElement*, GstPad*, GstCaps*, GstElementFactory* factory,
                                    gpointer self) {
  if (fetches(factory)) return AutoplugSkip;
  const auto* pipeline = static_cast<const DecodingPipeline*>(self);
  if (decodesOtherStreams(factory, pipeline->streamPrefix_)) return AutoplugExpose;
  return AutoplugTry;
}

// A decoder that would run a thread per core holds a picture per thread on top of the ones it
// refers to: a 1080p movie then costs hundreds of megabytes, for a play that runs at the
// virtual clock's pace, beside the encoders that want the cores.
void DecodingPipeline::elementAdded(GstBin*, GstBin*, GstElement* element, gpointer) {
  if (g_object_class_find_property(G_OBJECT_GET_CLASS(element), "max-threads"))
    g_object_set(element, "max-threads", DecoderThreads, nullptr);
}

// Runs on a streaming thread of the pipeline.
void DecodingPipeline::padAdded(GstElement* decoder, GstPad* pad, gpointer self) {
  auto* pipeline = static_cast<DecodingPipeline*>(self);
  GstPad* targetPad = gst_element_get_static_pad(pipeline->target_.get(), "sink");
  if (capsBeginWith(pad, pipeline->streamPrefix_) && !gst_pad_is_linked(targetPad))
    gst_pad_link(pad, targetPad);
  else
    dropStream(decoder, pad);
  gst_object_unref(targetPad);
}

void DecodingPipeline::noMorePads(GstElement*, gpointer self) {
  static_cast<DecodingPipeline*>(self)->allPads_.store(true);
}

bool DecodingPipeline::targetLinked() const {
  GstPad* pad = gst_element_get_static_pad(target_.get(), "sink");
  const bool linked = gst_pad_is_linked(pad);
  gst_object_unref(pad);
  return linked;
}

bool DecodingPipeline::streamMissing() const {
  return allPads_.load() && !targetLinked();
}

bool DecodingPipeline::failed() {
  static std::once_flag once;
  std::call_once(once, [] { gst_pb_utils_init(); });
  while (MessageHandle message{gst_bus_pop(bus_.get())}) {
    if (GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR && error_.empty())
      error_ = errorMessageText(message.get());
    if (missingDecoder_.empty() && gst_is_missing_plugin_message(message.get())) {
      gchar* description = gst_missing_plugin_message_get_description(message.get());
      if (description) missingDecoder_ = description;
      g_free(description);
    }
  }
  return !error_.empty();
}

std::string DecodingPipeline::failure() const {
  if (!missingDecoder_.empty())
    return "no " + missingDecoder_ +
           " is installed (gstreamer1.0-libav, gstreamer1.0-plugins-bad and "
           "gstreamer1.0-plugins-ugly hold most)";
  return error_;
}

}  // namespace glimmer
