#include "platform/win32/gdi_desktop_capture.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace glimmer {
namespace {

constexpr Pixel32 OpaqueAlpha = 0xFF000000u;

// A 32-bit top-down DIB section of the size, selected into its own memory DC.
class DibCanvas {
 public:
  DibCanvas(HDC compatible, int width, int height) : dc_(::CreateCompatibleDC(compatible)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // negative: rows top to bottom
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap_ = ::CreateDIBSection(compatible, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    if (dc_ != nullptr && bitmap_ != nullptr) old_ = ::SelectObject(dc_, bitmap_);
  }
  DibCanvas(const DibCanvas&) = delete;
  DibCanvas& operator=(const DibCanvas&) = delete;
  ~DibCanvas() {
    if (old_ != nullptr) ::SelectObject(dc_, old_);
    if (bitmap_ != nullptr) ::DeleteObject(bitmap_);
    if (dc_ != nullptr) ::DeleteDC(dc_);
  }

  bool ready() const { return old_ != nullptr && bits_ != nullptr; }
  HDC dc() const { return dc_; }
  const Pixel32* row(int y, int width) const {
    return static_cast<const Pixel32*>(bits_) + static_cast<std::size_t>(y) * width;
  }

 private:
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  void* bits_ = nullptr;
};

}  // namespace

bool copyDeviceOnto(HDC source, int width, int height, Bitmap32& surface) {
  const int copyWidth = std::min(width, surface.width());
  const int copyHeight = std::min(height, surface.height());
  if (copyWidth <= 0 || copyHeight <= 0) return true;
  DibCanvas canvas(source, copyWidth, copyHeight);
  if (!canvas.ready()) return false;
  // CAPTUREBLT takes layered (translucent) windows along, as the user sees them.
  if (!::BitBlt(canvas.dc(), 0, 0, copyWidth, copyHeight, source, 0, 0, SRCCOPY | CAPTUREBLT))
    return false;
  ::GdiFlush();
  for (int y = 0; y < copyHeight; ++y) {
    const Pixel32* from = canvas.row(y, copyWidth);
    Pixel32* to = surface.row(y);
    for (int x = 0; x < copyWidth; ++x) to[x] = from[x] | OpaqueAlpha;
  }
  return true;
}

void GdiDesktopCapture::CaptureDesktop(Bitmap32& surface) {
  if (!desktop_) {
    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    Bitmap32 desktop(std::max(width, 0), std::max(height, 0));
    HDC screen = ::GetDC(nullptr);
    // A screen that cannot be read gives an empty capture, which leaves every surface as it is.
    if (screen == nullptr || !copyDeviceOnto(screen, width, height, desktop)) desktop = Bitmap32();
    if (screen != nullptr) ::ReleaseDC(nullptr, screen);
    desktop_ = std::move(desktop);
  }
  const int width = std::min(desktop_->width(), surface.width());
  const int height = std::min(desktop_->height(), surface.height());
  for (int y = 0; y < height; ++y)
    std::memcpy(surface.row(y), desktop_->row(y),
                static_cast<std::size_t>(width) * sizeof(Pixel32));
}

}  // namespace glimmer
