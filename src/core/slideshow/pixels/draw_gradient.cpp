#include "core/slideshow/pixels/draw_gradient.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/slideshow/pixels/band_painter.h"
#include "core/slideshow/pixels/mul_div.h"

namespace glimmer {

namespace {

constexpr Pixel32 kBlankArea = 0xFF000000u;  // what a fresh off-screen bitmap holds

// Colour of band i of n, each channel moved by MulDiv(i, delta, n) and wrapped to a byte.
class BandColors {
 public:
  BandColors(ColorValue start, ColorValue end) : start_(start), end_(end) {}

  Pixel32 operator()(int i, int n) const {
    return opaquePixel(step(redOf(start_), redOf(end_), i, n),
                       step(greenOf(start_), greenOf(end_), i, n),
                       step(blueOf(start_), blueOf(end_), i, n));
  }

 private:
  static std::uint8_t step(std::uint8_t from, std::uint8_t to, int i, int n) {
    return static_cast<std::uint8_t>((from + MulDiv(i, to - from, n)) & 0xFF);
  }

  ColorValue start_;
  ColorValue end_;
};

struct Area {
  int width;   // W of the gradient's geometry
  int height;  // H
};

int truncToInt(double value) {
  return static_cast<int>(std::clamp(std::trunc(value),
                                     static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

std::vector<Band> verticalStripes(Area a, const BandColors& color) {
  std::vector<Band> bands;
  for (int i = 0; i <= 255; ++i) {
    const Rect stripe{MulDiv(i, a.width, 256), 0, MulDiv(i + 1, a.width, 256), a.height};
    bands.push_back({BandRect{stripe}, color(i, 255)});
  }
  return bands;
}

std::vector<Band> horizontalStripes(Area a, const BandColors& color) {
  std::vector<Band> bands;
  for (int i = 0; i <= 255; ++i) {
    const Rect stripe{0, MulDiv(i, a.height, 256), a.width, MulDiv(i + 1, a.height, 256)};
    bands.push_back({BandRect{stripe}, color(i, 255)});
  }
  return bands;
}

std::vector<Band> shrinkingEllipses(Area a, const BandColors& color) {
  const double w = a.width;
  const double h = a.height;
  double x1 = -w / 4, x2 = w + w / 4 + 4, y1 = -h / 4, y2 = h + h / 4 + 4;
  const double sx = (w / 4 + w / 2) / 155, sy = (h / 4 + h / 2) / 155;
  std::vector<Band> bands;
  for (int i = 0; i <= 155; ++i) {
    x1 += sx, x2 -= sx, y1 += sy, y2 -= sy;
    const Rect box{truncToInt(x1), truncToInt(y1), truncToInt(x2), truncToInt(y2)};
    bands.push_back({BandEllipse{box}, color(i, 155)});
  }
  return bands;
}

std::vector<Band> shrinkingRectangles(Area a, const BandColors& color) {
  double x1 = 0, x2 = a.width, y1 = 0, y2 = a.height;
  const double sx = a.width / 2.0 / 255, sy = a.height / 2.0 / 255;
  std::vector<Band> bands;
  for (int i = 0; i <= 255; ++i) {
    const Rect box{truncToInt(x1), truncToInt(y1), truncToInt(x2), truncToInt(y2)};
    bands.push_back({BandRect{box}, color(i, 255)});
    x1 += sx, x2 -= sx, y1 += sy, y2 -= sy;
  }
  return bands;
}

// Styles 4 and 5: band i paints line i and its mirror, line extent - 1 - i. With fewer than two
// lines there is no band count to divide by and nothing is painted. Only the bands that reach
// the first `visible` lines are made, in their order, so a huge area over a small surface costs
// no more than the surface.
template <typename MakeLine>
std::vector<Band> mirroredLines(int extent, int visible, const BandColors& color,
                                MakeLine lineBetween) {
  const int last = extent / 2;
  std::vector<Band> bands;
  if (last == 0) return bands;
  const auto addBand = [&](int i) {
    bands.push_back({lineBetween(i, i + 1), color(i, last)});
    bands.push_back({lineBetween(extent - i, extent - i - 1), color(i, last)});
  };
  const int upperEnd = std::min(last, visible - 1);
  for (int i = 0; i <= upperEnd; ++i) addBand(i);
  for (int i = std::max(extent - visible, upperEnd + 1); i <= last; ++i) addBand(i);
  return bands;
}

std::vector<Band> mirroredRows(Area a, int visibleRows, const BandColors& color) {
  return mirroredLines(a.height, visibleRows, color, [&](int top, int bottom) -> BandShape {
    return BandRect{{0, top, a.width, bottom}};
  });
}

std::vector<Band> mirroredColumns(Area a, int visibleColumns, const BandColors& color) {
  return mirroredLines(a.width, visibleColumns, color, [&](int left, int right) -> BandShape {
    return BandRect{{left, 0, right, a.height}};
  });
}

std::vector<Band> pinwheel(Area a, const BandColors& color) {
  const int w = a.width, h = a.height;
  const Point m{w / 2, h / 2};
  std::vector<Band> bands;
  for (int i = 0; i <= 255; ++i) {
    const int x1 = MulDiv(i, w, 255), x2 = MulDiv(i + 1, w, 255);
    const int y1 = MulDiv(i, h, 255), y2 = MulDiv(i + 1, h, 255);
    const Pixel32 c = color(i, 255);
    bands.push_back({BandPolygon{{m, Point{0, y1}, Point{0, y2}, Point{0, y2}}}, c});
    bands.push_back({BandPolygon{{m, Point{w, h - y1}, Point{w, h - y2}, Point{w, h - y2}}}, c});
    bands.push_back({BandPolygon{{m, Point{x1, 0}, Point{x2, 0}, Point{x2, 0}}}, c});
    bands.push_back({BandPolygon{{m, Point{w - x1, h}, Point{w - x2, h}, Point{w - x2, h}}}, c});
  }
  return bands;
}

std::vector<Band> closingOnDiagonal(Area a, const BandColors& color) {
  const int w = a.width, h = a.height;
  std::vector<Band> bands;
  for (int i = 0; i <= 255; ++i) {
    const int px = MulDiv(i, w / 2, 255), py = MulDiv(i, h / 2, 255);
    const BandPolygon quad{{Point{px, py}, Point{0, h}, Point{w - px, h - py}, Point{w, 0}}};
    bands.push_back({quad, color(i, 255)});
  }
  return bands;
}

// How a style's bands reach the pixels; all three give the picture of painting them in order.
enum class Painting {
  InOrder,
  LastOnTop,         // nested shapes: each pixel written once
  FirstRowRepeated,  // full-height columns only: every row equals the first
};

struct StylePlan {
  std::vector<Band> bands;
  Painting painting = Painting::InOrder;
  // Whether the bands surely reach every pixel; tiny ellipses leave corners out, the pinwheel's
  // fans meet only at the fill rule, and unknown styles paint nothing.
  bool coversAll = false;
};

StylePlan planStyle(std::uint8_t style, Area area, Area visible, const BandColors& color) {
  switch (style) {
    case 0:
      return {verticalStripes(area, color), Painting::FirstRowRepeated, true};
    case 1:
      return {horizontalStripes(area, color), Painting::InOrder, true};
    case 2:
      return {shrinkingEllipses(area, color), Painting::LastOnTop, false};
    case 3:
      return {shrinkingRectangles(area, color), Painting::LastOnTop, true};
    case 4: {
      std::vector<Band> bands = mirroredRows(area, visible.height, color);
      const bool any = !bands.empty();
      return {std::move(bands), Painting::InOrder, any};
    }
    case 5: {
      std::vector<Band> bands = mirroredColumns(area, visible.width, color);
      const bool any = !bands.empty();
      return {std::move(bands), Painting::FirstRowRepeated, any};
    }
    case 10:
      return {pinwheel(area, color), Painting::InOrder, false};
    case 12:
      return {closingOnDiagonal(area, color), Painting::LastOnTop, true};
    default:
      return {};
  }
}

void repeatFirstRow(Bitmap32& surface, int width, int height) {
  for (int y = 1; y < height; ++y) std::copy_n(surface.row(0), width, surface.row(y));
}

void clearArea(Bitmap32& surface, int width, int height) {
  for (int y = 0; y < height; ++y) std::fill(surface.row(y), surface.row(y) + width, kBlankArea);
}

}  // namespace

void DrawGradient(Bitmap32& surface, std::uint8_t style, ColorValue startColor, const Rect& rect,
                  ColorValue endColor) {
  const Area area{rect.right, rect.bottom};
  if (area.width <= 0 || area.height <= 0) return;
  // Painting straight into the clipped part of the surface gives the same pixels as painting an
  // area-sized scratch bitmap and copying it to (0, 0), without the scratch.
  const int clipWidth = std::min(area.width, surface.width());
  const int clipHeight = std::min(area.height, surface.height());
  if (clipWidth <= 0 || clipHeight <= 0) return;

  const StylePlan plan =
      planStyle(style, area, {clipWidth, clipHeight}, BandColors(startColor, endColor));
  if (!plan.coversAll) clearArea(surface, clipWidth, clipHeight);
  switch (plan.painting) {
    case Painting::InOrder:
      paintBandsInOrder(surface, clipWidth, clipHeight, plan.bands);
      break;
    case Painting::LastOnTop:
      paintBandsLastOnTop(surface, clipWidth, clipHeight, plan.bands);
      break;
    case Painting::FirstRowRepeated:
      paintBandsInOrder(surface, clipWidth, 1, plan.bands);
      repeatFirstRow(surface, clipWidth, clipHeight);
      break;
  }
}

}  // namespace glimmer
