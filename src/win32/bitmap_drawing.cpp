#include "win32/bitmap_drawing.h"

namespace glimmer {

void drawBitmap(HDC context, Point topLeft, const Bitmap32& picture) {
  if (picture.empty()) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = picture.width();
  // Negative: the rows run from the top down, as the picture's do.
  info.bmiHeader.biHeight = -picture.height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  ::SetDIBitsToDevice(context, topLeft.x, topLeft.y, static_cast<DWORD>(picture.width()),
                      static_cast<DWORD>(picture.height()), 0, 0, 0,
                      static_cast<UINT>(picture.height()), picture.pixels().data(), &info,
                      DIB_RGB_COLORS);
}

}  // namespace glimmer
