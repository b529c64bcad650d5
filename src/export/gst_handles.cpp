#include "export/gst_handles.h"

#include <mutex>

namespace glimmer {

void ensureGstreamer() {
  static std::once_flag once;
  static std::string failure;
  std::call_once(once, [] {
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
      failure = error ? error->message : "unknown reason";
      if (error) g_error_free(error);
    }
  });
  if (!failure.empty()) throw std::runtime_error("GStreamer does not start: " + failure);
}

std::string errorMessageText(GstMessage* message) {
  GError* error = nullptr;
  gchar* debug = nullptr;
  gst_message_parse_error(message, &error, &debug);
  std::string text = error ? error->message : "unknown error";
  if (GST_MESSAGE_SRC(message))
    text += std::string(" (") + GST_OBJECT_NAME(GST_MESSAGE_SRC(message)) + ")";
  if (error) g_error_free(error);
  g_free(debug);
  return text;
}

ElementHandle parsePipeline(const std::string& description, const std::string& what) {
  GError* error = nullptr;
  ElementHandle pipeline(gst_parse_launch(description.c_str(), &error));
  if (error) {
    const std::string text = error->message;
    g_error_free(error);
    throw std::runtime_error("cannot build the GStreamer pipeline for " + what + ": " + text);
  }
  if (!pipeline) throw std::runtime_error("cannot build the GStreamer pipeline for " + what);
  gst_object_ref_sink(pipeline.get());
  return pipeline;
}

ElementHandle childNamed(GstElement* pipeline, const char* name) {
  ElementHandle child(gst_bin_get_by_name(GST_BIN(pipeline), name));
  if (!child) throw std::logic_error(std::string("no element named ") + name);
  return child;
}

}  // namespace glimmer
