#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/graphics/bitmap32.h"
#include "core/slideshow/panel_placement.h"
#include "export/movie_pictures.h"
#include "export/video_file_writer.h"
#include "headless/headless_tap.h"

namespace glimmer {

// The movie panel over the headless run's screens: while it shows a video whose pictures
// decode, each frame of the export shows the screen with the panel black and, inside it, the
// video's picture of that moment, placed as the front end's panel shows it (VideoPictureRect).
// The screens are handed to the writer; a frame whose picture has not changed repeats.
class MovieOverlay {
 public:
  explicit MovieOverlay(VideoFileWriter& writer) : writer_(writer) {}

  // A screen of the run. False when no movie shows over it, and the writer is to take it as it
  // stands.
  bool screenChanged(const Bitmap32& screen);
  void panelChanged(const PanelBounds& bounds, bool visible);
  // A play starts; `picture` is the video's natural rectangle, empty when its pictures do not
  // decode (the screen then stands without them).
  void playStarted(std::uint64_t timeMs, const TappedPlay& play, const Rect& picture);
  void playStopped(std::uint64_t timeMs, int player);
  // Before the frame at `timeMs` is sent: the writer gets the screen with the movie's picture
  // of that moment when it differs from the frame before.
  void frameAt(std::uint64_t timeMs);

 private:
  struct Play {
    int player = 0;
    std::filesystem::path file;
    Rect picture;
    std::uint64_t startMs = 0;
    std::uint32_t fromMs = 0;
    std::optional<std::uint64_t> stoppedMs;
  };

  bool showing() const { return visible_ && play_ && !play_->picture.isEmpty(); }
  // The picture's place on the screen for the panel's bounds.
  Rect pictureRect() const;
  void showingChanged(bool before);
  void compose();

  VideoFileWriter& writer_;
  PanelBounds bounds_;
  bool visible_ = false;
  std::optional<Play> play_;
  std::unique_ptr<MoviePictures> pictures_;
  // The screen under the panel, and that screen with the panel drawn over it.
  Bitmap32 under_;
  Bitmap32 composed_;
  bool underChanged_ = false;
  bool needsDrawing_ = false;
  bool wasShowing_ = false;
};

}  // namespace glimmer
