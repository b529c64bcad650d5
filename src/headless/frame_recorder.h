#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/graphics/bitmap32.h"
#include "headless/frame_writer.h"

namespace glimmer {

// What a thumbnail of the contact sheet shows beside the screen: when (virtual milliseconds),
// which item, which effect ("none" for a screen shown without a transition).
std::string contactSheetLabel(std::uint64_t timeMs, std::int32_t item, int effect);

// Writes what the screen shows after every change as frame-NNNNNN.png, and keeps small copies
// of the settled screens (an item fully shown) for the contact sheet.
class FrameRecorder {
 public:
  FrameRecorder(std::optional<std::filesystem::path> folder, bool keepThumbnails);

  // Records one screen state; returns the name of the file it goes to (empty without a folder or
  // when `write` is off). Files are written in the background; see finish().
  std::string record(const Bitmap32& screen, bool write = true);
  // Waits until every frame file is written; throws the first write error.
  void finish();
  int frameCount() const { return frames_; }
  // `label` (time, item, effect) is written in a strip under the thumbnail.
  void keepForSheet(const Bitmap32& screen, std::string_view label);

  // A grid of at most `tiles` of the kept screens picked evenly over the run, the last included.
  Bitmap32 contactSheet(int tiles) const;

  static constexpr int ThumbnailWidth = 240;
  static constexpr int LabelHeight = 14;

 private:
  std::optional<std::filesystem::path> folder_;
  bool keepThumbnails_;
  int frames_ = 0;
  std::vector<Bitmap32> thumbnails_;
  std::unique_ptr<FrameWriter> writer_;
};

void writeFileBytesOrThrow(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

}  // namespace glimmer
