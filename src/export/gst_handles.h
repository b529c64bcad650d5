#pragma once

#include <gst/gst.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace glimmer {

// Owners of GStreamer objects, so every path out of a function releases them.
struct GstObjectRelease {
  void operator()(gpointer object) const {
    if (object) gst_object_unref(object);
  }
};
using ElementHandle = std::unique_ptr<GstElement, GstObjectRelease>;
using BusHandle = std::unique_ptr<GstBus, GstObjectRelease>;

struct GstMessageRelease {
  void operator()(GstMessage* message) const { gst_message_unref(message); }
};
using MessageHandle = std::unique_ptr<GstMessage, GstMessageRelease>;

// Initialises GStreamer once; throws when it cannot start.
void ensureGstreamer();

// The error text of an error message on a bus, with the element it came from.
std::string errorMessageText(GstMessage* message);

// A pipeline from a launch description; throws naming `what` when it cannot be built.
ElementHandle parsePipeline(const std::string& description, const std::string& what);

// The element named `name` inside `pipeline`.
ElementHandle childNamed(GstElement* pipeline, const char* name);

}  // namespace glimmer
