#include "headless/frame_recorder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "core/graphics/bitmap_draw.h"
#include "core/text/draw_text_block.h"

namespace glimmer {
namespace {

constexpr int SheetGap = 4;
constexpr Pixel32 SheetBackground = 0xFF202020;
constexpr Pixel32 LabelBackground = 0xFF000000;

Bitmap32 thumbnailOf(const Bitmap32& screen) {
  const int width = std::min(FrameRecorder::ThumbnailWidth, std::max(screen.width(), 1));
  const int height = std::max(1, static_cast<int>(static_cast<std::int64_t>(screen.height()) *
                                                  width / std::max(screen.width(), 1)));
  Bitmap32 thumbnail(width, height);
  surfaceCopy(thumbnail, {0, 0, width, height}, screen, {0, 0, screen.width(), screen.height()});
  return thumbnail;
}

std::string frameName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%06d.png", number);
  return name;
}

}  // namespace

void writeFileBytesOrThrow(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

FrameRecorder::FrameRecorder(std::optional<std::filesystem::path> folder, bool keepThumbnails)
    : folder_(std::move(folder)), keepThumbnails_(keepThumbnails) {
  if (folder_) {
    std::filesystem::create_directories(*folder_);
    writer_ = std::make_unique<FrameWriter>();
  }
}

std::string FrameRecorder::record(const Bitmap32& screen, bool write) {
  ++frames_;
  if (!writer_ || !write) return {};
  const std::string name = frameName(frames_);
  writer_->write(*folder_ / name, screen);
  return name;
}

void FrameRecorder::finish() {
  if (writer_) writer_->finish();
}

// The label goes in a strip of its own under the screen, so that it hides none of the screen's
// own text (an item's caption in a corner).
void FrameRecorder::keepForSheet(const Bitmap32& screen, std::string_view label) {
  if (!keepThumbnails_) return;
  const Bitmap32 shrunk = thumbnailOf(screen);
  Bitmap32 thumbnail(shrunk.width(), shrunk.height() + LabelHeight);
  clearBitmap(thumbnail, LabelBackground);
  surfaceCopy(thumbnail, {0, 0, shrunk.width(), shrunk.height()}, shrunk,
              {0, 0, shrunk.width(), shrunk.height()});
  Bitmap32 strip(shrunk.width(), LabelHeight);
  clearBitmap(strip, LabelBackground);
  TextBlockStyle style;
  style.fontColor = 0xFFFFFFFF;
  style.boxColor = LabelBackground;
  style.fontSize = 7;
  style.code = 0;
  try {
    if (!label.empty()) DrawTextBlock(strip, label, style);
  } catch (const std::runtime_error&) {
    // Without a font the sheet still shows the screens.
  }
  surfaceCopy(thumbnail, {0, shrunk.height(), strip.width(), shrunk.height() + LabelHeight}, strip,
              {0, 0, strip.width(), strip.height()});
  thumbnails_.push_back(std::move(thumbnail));
}

Bitmap32 FrameRecorder::contactSheet(int tiles) const {
  const int count = std::min(tiles, static_cast<int>(thumbnails_.size()));
  if (count <= 0) return Bitmap32(1, 1);
  const int columns = std::min(count, 4);
  const int rows = (count + columns - 1) / columns;
  // A run whose screen changed size has thumbnails of several sizes: each tile takes the largest.
  int tileWidth = 1, tileHeight = 1;
  for (const Bitmap32& thumbnail : thumbnails_) {
    tileWidth = std::max(tileWidth, thumbnail.width());
    tileHeight = std::max(tileHeight, thumbnail.height());
  }
  Bitmap32 sheet(columns * (tileWidth + SheetGap) + SheetGap,
                 rows * (tileHeight + SheetGap) + SheetGap);
  clearBitmap(sheet, SheetBackground);
  const auto last = static_cast<std::int64_t>(thumbnails_.size()) - 1;
  for (int tile = 0; tile < count; ++tile) {
    const auto pick = count == 1 ? last : last * tile / (count - 1);
    const Bitmap32& thumbnail = thumbnails_[static_cast<std::size_t>(pick)];
    const Point at{SheetGap + (tile % columns) * (tileWidth + SheetGap),
                   SheetGap + (tile / columns) * (tileHeight + SheetGap)};
    surfaceCopy(sheet, {at.x, at.y, at.x + thumbnail.width(), at.y + thumbnail.height()}, thumbnail,
                {0, 0, thumbnail.width(), thumbnail.height()});
  }
  return sheet;
}

std::string contactSheetLabel(std::uint64_t timeMs, std::int32_t item, int effect) {
  char label[96];
  std::snprintf(label, sizeof label, "%.1f s  item %d  effect %s",
                static_cast<double>(timeMs) / 1000.0, static_cast<int>(item),
                effect > 0 ? std::to_string(effect).c_str() : "none");
  return label;
}

}  // namespace glimmer
