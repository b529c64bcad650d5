#include "win32/bitmap_drawing.h"

#include "core/graphics/pixel_transfer.h"

namespace glimmer {

void drawBitmapPart(HDC context, Point at, const Bitmap32& picture, const Rect& part) {
  const Rect drawn = intersectRects(part, picture.bounds());
  if (drawn.isEmpty()) return;
  at.x += drawn.left - part.left;
  at.y += drawn.top - part.top;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = picture.width();
  // Negative: the rows run from the top down, as the picture's do; the source row is then
  // counted from the bottom all the same.
  info.bmiHeader.biHeight = -picture.height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  ::SetDIBitsToDevice(context, at.x, at.y, static_cast<DWORD>(drawn.width()),
                      static_cast<DWORD>(drawn.height()), drawn.left,
                      picture.height() - drawn.bottom, 0, static_cast<UINT>(picture.height()),
                      picture.pixels().data(), &info, DIB_RGB_COLORS);
}

void drawBitmap(HDC context, Point topLeft, const Bitmap32& picture) {
  drawBitmapPart(context, topLeft, picture, picture.bounds());
}

}  // namespace glimmer
