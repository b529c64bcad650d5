#include "platform/win32/gdi_metafile_player.h"

#include <algorithm>
#include <cstring>

#include "core/pictures/picture_result.h"

namespace glimmer {
namespace {

// A top-down 32-bit picture the system draws into, with its own drawing context.
class DibCanvas {
 public:
  DibCanvas(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    context_ = ::CreateCompatibleDC(nullptr);
    bitmap_ = ::CreateDIBSection(context_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    if (context_ == nullptr || bitmap_ == nullptr || bits_ == nullptr) {
      release();
      throw PictureError("no memory for the metafile drawing");
    }
    previous_ = ::SelectObject(context_, bitmap_);
  }
  ~DibCanvas() { release(); }
  DibCanvas(const DibCanvas&) = delete;
  DibCanvas& operator=(const DibCanvas&) = delete;

  void play(HENHMETAFILE metafile, Pixel32 background) {
    std::fill_n(pixels(), pixelCount(), background);
    const RECT frame{0, 0, width_, height_};
    ::SetGraphicsMode(context_, GM_ADVANCED);
    const BOOL played = ::PlayEnhMetaFile(context_, metafile, &frame);
    ::GdiFlush();
    if (!played) throw PictureError("the system cannot draw the metafile");
  }

  const Pixel32* pixels() const { return static_cast<const Pixel32*>(bits_); }
  Pixel32* pixels() { return static_cast<Pixel32*>(bits_); }
  std::size_t pixelCount() const {
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  }

 private:
  void release() {
    if (context_ != nullptr && previous_ != nullptr) ::SelectObject(context_, previous_);
    if (bitmap_ != nullptr) ::DeleteObject(bitmap_);
    if (context_ != nullptr) ::DeleteDC(context_);
  }

  int width_;
  int height_;
  HDC context_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  void* bits_ = nullptr;
};

std::uint32_t channel(Pixel32 pixel, int shift) {
  return (pixel >> shift) & 0xFFu;
}

// From the same pixel over black and over white: coverage is what the white showed through, the
// colour is what was painted over black, undone of its coverage (straight alpha).
Pixel32 combine(Pixel32 overBlack, Pixel32 overWhite) {
  std::uint32_t showThrough = 0;
  for (int shift = 0; shift < 24; shift += 8)
    showThrough =
        std::max(showThrough, channel(overWhite, shift) -
                                  std::min(channel(overWhite, shift), channel(overBlack, shift)));
  const std::uint32_t alpha = 255 - showThrough;
  if (alpha == 0) return 0;
  Pixel32 result = alpha << 24;
  for (int shift = 0; shift < 24; shift += 8)
    result |= std::min<std::uint32_t>(255, (channel(overBlack, shift) * 255 + alpha / 2) / alpha)
              << shift;
  return result;
}

}  // namespace

Bitmap32 playEnhancedMetafile(HENHMETAFILE metafile, int width, int height, Bitmap32 recycled) {
  DibCanvas overBlack(width, height);
  DibCanvas overWhite(width, height);
  overBlack.play(metafile, 0x00000000u);
  overWhite.play(metafile, 0x00FFFFFFu);
  Bitmap32 picture = std::move(recycled);
  picture.resize(width, height);
  Pixel32* out = picture.pixels().data();
  for (std::size_t i = 0; i < overBlack.pixelCount(); ++i)
    out[i] = combine(overBlack.pixels()[i], overWhite.pixels()[i]);
  return picture;
}

}  // namespace glimmer
