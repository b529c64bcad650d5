#pragma once

#include <gst/gst.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "core/graphics/bitmap32.h"
#include "export/decoding_pipeline.h"

namespace glimmer {

// The pictures of a movie file's first picture stream, decoded in order and scaled to one size,
// for a play that moves forward on the virtual clock. GStreamer decodes a few pictures ahead on
// threads of its own; the picture shown at a moment is always the same, however fast it runs.
class MoviePictures {
 public:
  MoviePictures(std::filesystem::path file, int width, int height);
  ~MoviePictures();
  MoviePictures(const MoviePictures&) = delete;
  MoviePictures& operator=(const MoviePictures&) = delete;

  // Moves to the picture shown `positionMs` into the movie: the last one that starts at or
  // before it. A position before the current picture decodes again from the start. True when
  // the picture is another one than before.
  bool advanceTo(std::uint64_t positionMs);
  // Copies the current picture into `target` with its top left corner at (left, top), clipped
  // to the target. Before the first picture, and when nothing decodes, nothing is drawn.
  void drawInto(Bitmap32& target, int left, int top) const;

  bool hasPicture() const { return current_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void start();
  // The next picture in decoding order, or nullptr at the end of the stream (or a failure).
  GstSample* pull();

  std::filesystem::path file_;
  int width_;
  int height_;
  std::unique_ptr<DecodingPipeline> pipeline_;
  GstElement* sink_ = nullptr;
  GstSample* current_ = nullptr;
  GstSample* next_ = nullptr;
  std::uint64_t currentStartNs_ = 0;
  bool ended_ = false;
};

}  // namespace glimmer
