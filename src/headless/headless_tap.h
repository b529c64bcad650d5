#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/graphics/bitmap32.h"

namespace glimmer {

// What a program built on the headless run (the video export) sees of it, on the virtual clock:
// every screen change, every play of a sound or movie, the items shown. A tap may also end the
// run early and tell how long a file plays.
class HeadlessTap {
 public:
  virtual ~HeadlessTap() = default;

  // The screen as it stands from `timeMs` on; times never go back.
  virtual void screenChanged(std::uint64_t timeMs, const Bitmap32& screen) = 0;
  // Player `player` plays `file` from `fromMs` into the file, until playStopped.
  virtual void playStarted(std::uint64_t timeMs, int player, const std::filesystem::path& file,
                           std::uint32_t fromMs) = 0;
  virtual void playStopped(std::uint64_t timeMs, int player) = 0;
  virtual void itemShown(std::uint64_t timeMs, std::int32_t index) = 0;
  virtual void flashStartFailed(std::int32_t index) = 0;
  // The play time of a file when the tap knows it better than the file's header.
  virtual std::optional<std::uint32_t> playDurationMs(const std::filesystem::path& file) = 0;
  // The virtual time the run ends at, when the tap has decided it.
  virtual std::optional<std::uint64_t> endMs() const = 0;
  // The run is over at `timeMs`: the last screen lasts until then.
  virtual void runEnded(std::uint64_t timeMs) = 0;
};

}  // namespace glimmer
