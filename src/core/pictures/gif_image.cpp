#include "core/pictures/gif_image.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "core/pictures/picture_limits.h"
#include "core/pictures/picture_result.h"

namespace glimmer {

namespace {

// Animations beyond this many frames are refused before their bookkeeping grows unbounded.
constexpr int kMaxGifFrames = 65536;

// The most pixels one byte of LZW data can stand for. A code stands for a string one pixel longer
// than an earlier one at most, so strings never pass the table's 4096 entries, and a code of up
// to 12 bits names at most 4096 pixels: 4096 * 8 / 12 per byte, rounded up.
constexpr std::int64_t kLzwPixelsPerByte = 2731;

struct GifSource {
  std::span<const std::uint8_t> bytes;
  std::size_t position = 0;
};

int readGif(GifFileType* file, GifByteType* buffer, int size) {
  auto& source = *static_cast<GifSource*>(file->UserData);
  if (size <= 0 || source.position >= source.bytes.size()) return 0;
  auto count = std::min(static_cast<std::size_t>(size), source.bytes.size() - source.position);
  std::memcpy(buffer, source.bytes.data() + source.position, count);
  source.position += count;
  return static_cast<int>(count);
}

struct GifCloser {
  void operator()(GifFileType* file) const { DGifCloseFile(file, nullptr); }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

[[noreturn]] void failGif(int code) {
  const char* text = GifErrorString(code);
  throw PictureError(std::string("GIF: ") + (text ? text : "cannot read"));
}

void check(GifFileType* file, int result) {
  if (result == GIF_ERROR) failGif(file->Error);
}

std::vector<Pixel32> colorsOf(const ColorMapObject* map) {
  std::vector<Pixel32> colors(256, 0xFF000000u);
  if (map == nullptr) return colors;
  int count = std::clamp(map->ColorCount, 0, 256);
  for (int i = 0; i < count; ++i) {
    const GifColorType& c = map->Colors[i];
    colors[static_cast<std::size_t>(i)] =
        0xFF000000u | std::uint32_t{c.Red} << 16 | std::uint32_t{c.Green} << 8 | c.Blue;
  }
  return colors;
}

// Row order of an interlaced frame: every 8th row from 0, every 8th from 4, every 4th from 2,
// every 2nd from 1.
std::vector<int> rowOrder(int height, bool interlaced) {
  std::vector<int> order;
  order.reserve(static_cast<std::size_t>(height));
  if (!interlaced) {
    for (int y = 0; y < height; ++y) order.push_back(y);
    return order;
  }
  constexpr int kStart[] = {0, 4, 2, 1};
  constexpr int kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    for (int y = kStart[pass]; y < height; y += kStep[pass]) order.push_back(y);
  }
  return order;
}

class GifReader {
 public:
  explicit GifReader(std::span<const std::uint8_t> bytes) : source_{bytes} {
    int error = 0;
    file_.reset(DGifOpen(&source_, readGif, &error));
    if (!file_) failGif(error);
  }

  GifImage read() {
    image_.width = file_->SWidth;
    image_.height = file_->SHeight;
    globalColors_ = colorsOf(file_->SColorMap);
    if (file_->SColorMap != nullptr) {
      image_.backgroundColor =
          globalColors_[static_cast<std::size_t>(file_->SBackGroundColor & 0xFF)];
    }
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    do {
      check(file_.get(), DGifGetRecordType(file_.get(), &record));
      if (record == IMAGE_DESC_RECORD_TYPE) readFrame();
      if (record == EXTENSION_RECORD_TYPE) readExtension();
    } while (record != TERMINATE_RECORD_TYPE);
    if (image_.frames.empty()) throw PictureError("GIF has no frames");
    return std::move(image_);
  }

 private:
  void readExtension() {
    int code = 0;
    GifByteType* block = nullptr;
    check(file_.get(), DGifGetExtension(file_.get(), &code, &block));
    bool first = true;
    bool looping = false;
    while (block != nullptr) {
      if (code == GRAPHICS_EXT_FUNC_CODE && first) readControl(block);
      if (code == APPLICATION_EXT_FUNC_CODE && first && block[0] == 11 &&
          (std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0 ||
           std::memcmp(block + 1, "ANIMEXTS1.0", 11) == 0)) {
        looping = true;
      }
      first = false;
      check(file_.get(), DGifGetExtensionNext(file_.get(), &block));
    }
    if (looping) image_.loops = true;
  }

  void readControl(const GifByteType* block) {
    GraphicsControlBlock control{};
    if (block[0] < 4 || DGifExtensionToGCB(block[0], block + 1, &control) == GIF_ERROR) return;
    pending_.delayMs = control.DelayTime * 10;
    pending_.disposal = control.DisposalMode >= 1 && control.DisposalMode <= 3
                            ? static_cast<GifDisposal>(control.DisposalMode)
                            : GifDisposal::Unspecified;
    if (control.TransparentColor != NO_TRANSPARENT_COLOR) {
      pending_.transparentIndex = static_cast<std::uint8_t>(control.TransparentColor);
    }
  }

  void readFrame() {
    check(file_.get(), DGifGetImageDesc(file_.get()));
    const GifImageDesc& desc = file_->Image;
    if (image_.frameCount() >= kMaxGifFrames) throw PictureError("GIF has too many frames");
    if (desc.Width <= 0 || desc.Height <= 0) throw PictureError("GIF frame has no pixels");
    if (image_.frames.empty() && (image_.width == 0 || image_.height == 0)) {
      // A screen of size 0 is taken from the first frame, as viewers do.
      image_.width = desc.Left + desc.Width;
      image_.height = desc.Top + desc.Height;
    }
    checkPictureSize(image_.width, image_.height);
    // The screen is drawn whole for every frame: beyond a screen's worth of pixels, a file too
    // short to fill it with its frames is refused.
    checkPixelsBackedByData(std::int64_t{image_.width} * image_.height, source_.bytes.size(),
                            kLzwPixelsPerByte, kPixelsWithoutData, "GIF screen");
    // Every stored pixel has to be decoded even when it falls outside the screen.
    decodedPixels_ += std::int64_t{desc.Width} * desc.Height;
    if (decodedPixels_ > kMaxPicturePixels) throw PictureError("GIF frames too large in total");
    checkPixelsBackedByData(decodedPixels_, source_.bytes.size(), kLzwPixelsPerByte, 0,
                            "GIF frames");

    GifFrame frame = std::move(pending_);
    pending_ = GifFrame{};
    frame.colors = desc.ColorMap != nullptr ? colorsOf(desc.ColorMap) : globalColors_;
    frame.bounds = Rect{std::min(desc.Left, image_.width), std::min(desc.Top, image_.height),
                        std::min(desc.Left + desc.Width, image_.width),
                        std::min(desc.Top + desc.Height, image_.height)};
    readFrameRows(desc, frame);
    image_.frames.push_back(std::move(frame));
  }

  void readFrameRows(const GifImageDesc& desc, GifFrame& frame) {
    const int keptWidth = std::max(frame.bounds.width(), 0);
    const int keptHeight = std::max(frame.bounds.height(), 0);
    frame.indices.assign(static_cast<std::size_t>(keptWidth) * static_cast<std::size_t>(keptHeight),
                         0);
    std::vector<GifPixelType> line(static_cast<std::size_t>(desc.Width));
    for (int y : rowOrder(desc.Height, desc.Interlace)) {
      check(file_.get(), DGifGetLine(file_.get(), line.data(), desc.Width));
      if (y < keptHeight && keptWidth > 0) {
        std::copy_n(line.begin(), keptWidth,
                    frame.indices.begin() + static_cast<std::ptrdiff_t>(y) * keptWidth);
      }
    }
  }

  GifSource source_;
  GifHandle file_;
  GifImage image_;
  GifFrame pending_;
  std::vector<Pixel32> globalColors_;
  std::int64_t decodedPixels_ = 0;
};

}  // namespace

std::optional<Pixel32> GifFrame::transparentColor() const {
  if (!transparentIndex) return std::nullopt;
  return colors[*transparentIndex];
}

bool GifImage::isTransparent() const {
  return std::ranges::any_of(
      frames, [](const GifFrame& frame) { return frame.transparentIndex.has_value(); });
}

GifImage decodeGif(std::span<const std::uint8_t> bytes) {
  return GifReader(bytes).read();
}

}  // namespace glimmer
