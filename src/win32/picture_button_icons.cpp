/*
 * Draws small button pictures with GDI. An icon starts as a polygon, which is painted twice, once
 * into a colour bitmap and once into a mask, before CreateIconIndirect joins the two; the close
 * mark goes straight onto the caller's context. Pens, brushes and bitmaps are deselected before
 * they are deleted, because GDI does not properly free an object that is still selected.
 */
#include "win32/picture_button_icons.h"

#include <array>
#include <cstdint>
#include <vector>

namespace glimmer {
namespace {

constexpr int PictureSize = 16;
constexpr COLORREF Green = RGB(0, 160, 0);
constexpr COLORREF Red = RGB(200, 0, 0);

// Corner points on the 16 x 16 grid; Polygon joins the last to the first. ArrowDown is ArrowUp
// mirrored top to bottom, y becoming 16 - y: the tip (8, 2) turns into (8, 14).
std::vector<POINT> shapeOf(ButtonPicture picture) {
  switch (picture) {
    case ButtonPicture::ArrowUp:
      return {{8, 2}, {14, 9}, {10, 9}, {10, 14}, {6, 14}, {6, 9}, {2, 9}};
    case ButtonPicture::ArrowDown:
      return {{8, 14}, {14, 7}, {10, 7}, {10, 2}, {6, 2}, {6, 7}, {2, 7}};
    case ButtonPicture::Play:
      return {{4, 2}, {13, 8}, {4, 14}};
    case ButtonPicture::Stop:
      return {{3, 3}, {13, 3}, {13, 13}, {3, 13}};
  }
  return {};
}

void drawShape(HDC context, HBITMAP target, const std::vector<POINT>& shape, COLORREF background,
               COLORREF color) {
  // A bitmap can be selected into only one context at a time, and CreateIconIndirect needs it
  // free, so it is deselected again at the end.
  HGDIOBJ previousBitmap = ::SelectObject(context, target);
  RECT all{0, 0, PictureSize, PictureSize};
  HBRUSH backgroundBrush = ::CreateSolidBrush(background);
  ::FillRect(context, &all, backgroundBrush);
  ::DeleteObject(backgroundBrush);
  HBRUSH brush = ::CreateSolidBrush(color);
  // The outline has the fill's colour, so the border pixels belong to the shape in both the
  // picture and the mask.
  HPEN pen = ::CreatePen(PS_SOLID, 1, color);
  HGDIOBJ previousBrush = ::SelectObject(context, brush);
  HGDIOBJ previousPen = ::SelectObject(context, pen);
  ::Polygon(context, shape.data(), static_cast<int>(shape.size()));
  ::SelectObject(context, previousPen);
  ::SelectObject(context, previousBrush);
  ::DeleteObject(pen);
  ::DeleteObject(brush);
  ::SelectObject(context, previousBitmap);
}

}  // namespace

IconHandle buttonPictureIcon(ButtonPicture picture) {
  const std::vector<POINT> shape = shapeOf(picture);
  HDC screen = ::GetDC(nullptr);
  HDC context = ::CreateCompatibleDC(screen);
  // The colour part on black, the mask white (transparent) around a black (opaque) shape: the
  // classic form, which every icon drawer understands, the grey disabled one included.
  HBITMAP color = ::CreateCompatibleBitmap(screen, PictureSize, PictureSize);
  // One plane of one bit per pixel, as an icon mask must be.
  HBITMAP mask = ::CreateBitmap(PictureSize, PictureSize, 1, 1, nullptr);
  drawShape(context, color, shape, RGB(0, 0, 0), picture == ButtonPicture::Stop ? Red : Green);
  drawShape(context, mask, shape, RGB(255, 255, 255), RGB(0, 0, 0));
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmColor = color;
  info.hbmMask = mask;
  // The system copies both bitmaps into the icon, so they can be deleted right after.
  IconHandle icon(::CreateIconIndirect(&info));
  ::DeleteObject(mask);
  ::DeleteObject(color);
  ::DeleteDC(context);
  ::ReleaseDC(nullptr, screen);
  return icon;
}

void drawCloseMark(HDC context, int left, int top) {
  constexpr int Size = 21;
  HBRUSH face = ::CreateSolidBrush(RGB(210, 30, 30));
  HPEN outline = ::CreatePen(PS_SOLID, 1, RGB(120, 0, 0));
  HGDIOBJ previousBrush = ::SelectObject(context, face);
  HGDIOBJ previousPen = ::SelectObject(context, outline);
  ::RoundRect(context, left, top, left + Size, top + Size, 8, 8);
  LOGBRUSH white{BS_SOLID, RGB(255, 255, 255), 0};
  // Round line ends on a wide line need a geometric pen, which takes its colour from a LOGBRUSH.
  HPEN cross = ::ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND, 3, &white, 0, nullptr);
  ::SelectObject(context, cross);
  ::MoveToEx(context, left + 6, top + 6, nullptr);
  ::LineTo(context, left + 14, top + 14);
  ::MoveToEx(context, left + 14, top + 6, nullptr);
  ::LineTo(context, left + 6, top + 14);
  ::SelectObject(context, previousPen);
  ::SelectObject(context, previousBrush);
  ::DeleteObject(cross);
  ::DeleteObject(outline);
  ::DeleteObject(face);
}

}  // namespace glimmer
