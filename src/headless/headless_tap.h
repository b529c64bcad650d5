#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"
#include "core/slideshow/panel_placement.h"

namespace glimmer {

// What a tap knows of a media file better than its header does.
struct TappedMedia {
  std::uint32_t durationMs = 0;
  // The video's natural rectangle (0, 0, width, height); empty for sound.
  Rect picture;
};

// One play as a player starts it.
struct TappedPlay {
  int player = 0;
  std::filesystem::path file;
  // Where in the file the play starts.
  std::uint32_t fromMs = 0;
  // 0 is silent, 1000 the device's full volume.
  int volume = 1000;
  // The player shows its pictures in the movie panel.
  bool inPanel = false;
};

// What a program built on the headless run (the video export) sees of it, on the virtual clock:
// every screen change, every play of a sound or movie, the movie panel, the items shown. A tap
// may also end the run early and tell what a file plays.
class HeadlessTap {
 public:
  virtual ~HeadlessTap() = default;

  // The screen as it stands from `timeMs` on; times never go back.
  virtual void screenChanged(std::uint64_t timeMs, const Bitmap32& screen) = 0;
  // A player plays a file from `play.fromMs` into it, until playStopped.
  virtual void playStarted(std::uint64_t timeMs, const TappedPlay& play) = 0;
  virtual void playStopped(std::uint64_t timeMs, int player) = 0;
  // The movie panel's bounds (screen pixels) and whether it shows, after each change.
  virtual void moviePanelChanged(std::uint64_t timeMs, const PanelBounds& bounds, bool visible) = 0;
  virtual void itemShown(std::uint64_t timeMs, std::int32_t index) = 0;
  virtual void flashStartFailed(std::int32_t index) = 0;
  // The play time and picture size of a file when the tap knows them better than its header.
  virtual std::optional<TappedMedia> media(const std::filesystem::path& file) = 0;
  // The virtual time the run ends at, when the tap has decided it.
  virtual std::optional<std::uint64_t> endMs() const = 0;
  // The run is over at `timeMs`: the last screen lasts until then.
  virtual void runEnded(std::uint64_t timeMs) = 0;
};

}  // namespace glimmer
