#pragma once

#include <gst/gst.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "export/gst_handles.h"

namespace glimmer {

// A GStreamer pipeline that decodes one stream of a package's file: "filesrc ! decodebin" and
// `rest`, where the first decoded stream whose caps begin with `streamPrefix` ("audio/",
// "video/x-raw") goes into the element of `rest` named "target"; every other stream goes to a
// sink of its own that drops it, without being decoded. Nothing but the file itself is read:
// elements that would fetch what a playlist names are never chosen. Set to NULL when it goes.
class DecodingPipeline {
 public:
  DecodingPipeline(const std::filesystem::path& file, const std::string& rest,
                   std::string streamPrefix, const std::string& what);
  ~DecodingPipeline();
  DecodingPipeline(const DecodingPipeline&) = delete;
  DecodingPipeline& operator=(const DecodingPipeline&) = delete;

  GstElement* get() const { return pipeline_.get(); }
  GstBus* bus() const { return bus_.get(); }
  // False when the pipeline would not start.
  bool play();
  // decodebin has found every stream of the file and none of them is the one wanted.
  bool streamMissing() const;
  // Reads what the pipeline has said so far; true once it has reported an error.
  bool failed();
  // Why the stream does not decode, in words for the user: the decoder this system lacks, or
  // the first error; empty when nothing went wrong.
  std::string failure() const;

 private:
  static int selectElement(GstElement* decoder, GstPad* pad, GstCaps* caps,
                           GstElementFactory* factory, gpointer self);
  static void padAdded(GstElement* decoder, GstPad* pad, gpointer self);
  static void elementAdded(GstBin* bin, GstBin* subBin, GstElement* element, gpointer);
  static void noMorePads(GstElement* decoder, gpointer self);
  bool targetLinked() const;

  ElementHandle pipeline_;
  ElementHandle target_;
  BusHandle bus_;
  std::string streamPrefix_;
  std::string error_;
  std::string missingDecoder_;
  std::atomic<bool> allPads_{false};
};

}  // namespace glimmer
