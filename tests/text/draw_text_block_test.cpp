#include "core/text/draw_text_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace glimmer {
namespace {

constexpr Pixel32 kPaper = 0xFF808080;
constexpr Pixel32 kWhite = 0xFFFFFFFF;
constexpr Pixel32 kBlack = 0xFF000000;
constexpr Pixel32 kBoxBlue = 0xFF2040C0;

Bitmap32 makeCanvas(int width, int height, Pixel32 fill = kPaper) {
  Bitmap32 canvas(width, height);
  std::fill(canvas.pixels().begin(), canvas.pixels().end(), fill);
  return canvas;
}

TextBlockStyle captionStyle() {
  TextBlockStyle style;
  style.fontName = "DejaVu Sans";
  style.fontSize = 12;
  style.fontColor = kWhite;
  style.boxColor = kBoxBlue;
  return style;
}

// Smallest rectangle holding every pixel that matches; nullopt when none does.
std::optional<Rect> boundsWhere(const Bitmap32& bitmap, const std::function<bool(Pixel32)>& match) {
  std::optional<Rect> bounds;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      if (!match(bitmap.pixel(x, y))) continue;
      if (!bounds) bounds = Rect{x, y, x + 1, y + 1};
      bounds->left = std::min(bounds->left, x);
      bounds->top = std::min(bounds->top, y);
      bounds->right = std::max(bounds->right, x + 1);
      bounds->bottom = std::max(bounds->bottom, y + 1);
    }
  }
  return bounds;
}

std::optional<Rect> changedBounds(const Bitmap32& bitmap, Pixel32 background = kPaper) {
  return boundsWhere(bitmap, [background](Pixel32 p) { return p != background; });
}

std::set<std::pair<int, int>> pixelsOfColor(const Bitmap32& bitmap, Pixel32 color) {
  std::set<std::pair<int, int>> found;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      if (bitmap.pixel(x, y) == color) found.insert({x, y});
    }
  }
  return found;
}

Rect grow(const Rect& r, int by) {
  return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

TEST(MeasureTextBlock, EachLineAddsOneLineHeightAndWidthIsTheLongestLine) {
  const TextBlockStyle style = captionStyle();
  const TextBlockSize one = MeasureTextBlock("Ab", style);
  const TextBlockSize longLine = MeasureTextBlock("Abcdefgh", style);
  ASSERT_GT(one.lineHeight, 0);
  ASSERT_GT(longLine.width, one.width);

  struct Case {
    std::string text;
    int lines;
    int width;
  };
  const Case cases[] = {
      {"Ab", 1, one.width},
      {"Ab\r\nAb", 2, one.width},
      {"Ab\r\nAbcdefgh\r\nAb", 3, longLine.width},
      {"Abcdefgh\nAb", 2, longLine.width},
      {"Ab\rAb\rAb\rAb", 4, one.width},
  };
  for (const auto& c : cases) {
    const TextBlockSize size = MeasureTextBlock(c.text, style);
    EXPECT_EQ(size.height, c.lines * one.lineHeight) << c.text;
    EXPECT_EQ(size.width, c.width) << c.text;
    EXPECT_EQ(size.lineHeight, one.lineHeight) << c.text;
  }
}

TEST(MeasureTextBlock, SizeFollowsPointsAndBoldWidens) {
  TextBlockStyle style = captionStyle();
  const int line12 = MeasureTextBlock("A", style).lineHeight;
  style.fontSize = 24;
  EXPECT_GE(MeasureTextBlock("A", style).lineHeight, 2 * line12 - 1);
  style.fontSize = -12;  // a negative size is a size all the same
  EXPECT_EQ(MeasureTextBlock("A", style).lineHeight, line12);
  style.fontSize = 0;  // the default size
  TextBlockStyle eightPoints = captionStyle();
  eightPoints.fontSize = 8;
  EXPECT_EQ(MeasureTextBlock("A", style).lineHeight, MeasureTextBlock("A", eightPoints).lineHeight);

  TextBlockStyle bold = captionStyle();
  bold.styleBits = 2;
  EXPECT_GT(MeasureTextBlock("Glimmer", bold).width,
            MeasureTextBlock("Glimmer", captionStyle()).width);
}

TEST(DrawTextBlock, BoxIsFiveLargerThanTheTextAtEveryPositionCode) {
  constexpr int kW = 300;
  constexpr int kH = 200;
  constexpr int kMx = 7;
  constexpr int kMy = 11;
  TextBlockStyle style = captionStyle();
  style.marginX = kMx;
  style.marginY = kMy;
  const std::string text = "Caption\r\ntwo";
  const TextBlockSize size = MeasureTextBlock(text, style);
  const int w = size.width;
  const int h = size.height;
  const int centreX = (kW - w) / 2 + kMx;
  struct Case {
    int code;
    Point textAt;
  };
  const Case cases[] = {
      {0, {kMx, kMy}},
      {1, {kW - w - kMx, kMy}},
      {2, {centreX, kMy}},
      {3, {kMx, kH - h - kMy}},
      {4, {kW - w - kMx, kH - h - kMy}},
      {5, {centreX, kH - h - kMy}},
      {6, {centreX, (kH - h) / 2 + kMy}},
      {-1, {centreX, (kH - h) / 2 + kMy}},
      {99, {centreX, (kH - h) / 2 + kMy}},
  };
  for (const auto& [code, at] : cases) {
    style.code = code;
    Bitmap32 canvas = makeCanvas(kW, kH);
    DrawTextBlock(canvas, text, style);
    const Rect textRect{at.x, at.y, at.x + w, at.y + h};
    EXPECT_EQ(PlaceTextBlock(kW, kH, size, style), textRect) << "code " << code;
    EXPECT_EQ(changedBounds(canvas), grow(textRect, 5)) << "code " << code;
    EXPECT_EQ(boundsWhere(canvas, [](Pixel32 p) { return p == kBoxBlue; }), grow(textRect, 5))
        << "code " << code;
  }
}

TEST(DrawTextBlock, MoreLinesMakeTheBoxTallerByOneLineHeight) {
  TextBlockStyle style = captionStyle();
  style.marginX = 10;
  style.marginY = 10;
  const int lineHeight = MeasureTextBlock("x", style).lineHeight;
  const int width = MeasureTextBlock("Line", style).width;
  for (const auto& [text, lines] :
       {std::pair{"Line", 1}, {"Line\r\nLine", 2}, {"Line\r\nLine\r\nLine", 3}}) {
    Bitmap32 canvas = makeCanvas(200, 200);
    DrawTextBlock(canvas, text, style);
    EXPECT_EQ(changedBounds(canvas), (Rect{5, 5, 15 + width, 15 + lines * lineHeight})) << text;
  }
}

TEST(DrawTextBlock, TransparentBlockDrawsOnlyTheTextInsideItsRectangle) {
  TextBlockStyle style = captionStyle();
  style.transparent = true;
  style.code = 8;
  Bitmap32 canvas = makeCanvas(160, 80);
  DrawTextBlock(canvas, "Hello\r\nWorld", style);
  EXPECT_TRUE(pixelsOfColor(canvas, kBoxBlue).empty());
  const auto ink = changedBounds(canvas);
  ASSERT_TRUE(ink.has_value());
  const Rect text = PlaceTextBlock(160, 80, MeasureTextBlock("Hello\r\nWorld", style), style);
  EXPECT_GE(ink->left, text.left);
  EXPECT_GE(ink->top, text.top);
  EXPECT_LE(ink->right, text.right + 1);
  EXPECT_LE(ink->bottom, text.bottom);
}

TEST(DrawTextBlock, AntialiasedTextHasIntermediateCoveragePlainTextDoesNot) {
  for (const bool antialias : {true, false}) {
    TextBlockStyle style = captionStyle();
    style.fontSize = 20;
    style.fontColor = kBlack;
    style.transparent = true;
    style.antialias = antialias;
    // A transparent white paper: every pixel the text touches must come out opaque.
    constexpr Pixel32 kClearWhite = 0x00FFFFFF;
    Bitmap32 canvas = makeCanvas(240, 60, kClearWhite);
    DrawTextBlock(canvas, "Glimmer & Co", style);
    int intermediate = 0;
    int solid = 0;
    for (const Pixel32 p : canvas.pixels()) {
      if (p == kClearWhite) continue;
      EXPECT_EQ(p >> 24, 0xFFu) << "touched pixel left translucent";
      if (p == kBlack) {
        ++solid;
      } else {
        ++intermediate;
      }
    }
    EXPECT_GT(solid, 0) << "antialias " << antialias;
    if (antialias) {
      EXPECT_GT(intermediate, 20);
    } else {
      EXPECT_EQ(intermediate, 0);
    }
  }
}

// Rows in which the whole advance width of the line is in the font colour.
std::vector<int> solidRows(const Bitmap32& canvas, const Rect& text, Pixel32 color) {
  std::vector<int> rows;
  for (int y = text.top; y < text.bottom; ++y) {
    bool solid = true;
    for (int x = text.left; x < text.right && solid; ++x) solid = canvas.pixel(x, y) == color;
    if (solid) rows.push_back(y);
  }
  return rows;
}

TEST(DrawTextBlock, UnderlineAndStrikeOutAreLinesAcrossTheText) {
  struct Case {
    int styleBits;
    bool underline;
    bool strikeOut;
  };
  const Case cases[] = {{0, false, false},
                        {1, true, false},
                        {8, false, true},
                        {9, true, true},
                        {1 | 2 | 4, true, false}};
  const std::string text = "ii ii";  // no descenders: the ink ends at the baseline
  for (const bool antialias : {false, true}) {
    TextBlockStyle style = captionStyle();
    style.fontSize = 20;
    style.fontColor = kBlack;
    style.transparent = true;
    style.antialias = antialias;
    style.marginX = 10;
    style.marginY = 10;
    Bitmap32 undecorated = makeCanvas(200, 80, kWhite);
    DrawTextBlock(undecorated, text, style);
    const int baseline = changedBounds(undecorated, kWhite).value().bottom;
    for (const auto& c : cases) {
      style.styleBits = c.styleBits;
      Bitmap32 canvas = makeCanvas(200, 80, kWhite);
      DrawTextBlock(canvas, text, style);
      const Rect rect = PlaceTextBlock(200, 80, MeasureTextBlock(text, style), style);
      const auto rows = solidRows(canvas, rect, kBlack);
      const bool below =
          std::any_of(rows.begin(), rows.end(), [&](int y) { return y >= baseline; });
      const bool above = std::any_of(rows.begin(), rows.end(), [&](int y) { return y < baseline; });
      EXPECT_EQ(below, c.underline) << "style " << c.styleBits << " antialias " << antialias;
      EXPECT_EQ(above, c.strikeOut) << "style " << c.styleBits << " antialias " << antialias;
    }
  }
}

TEST(DrawTextBlock, ShadowIsTheTextInBlackOnePixelRightAndDown) {
  TextBlockStyle style = captionStyle();
  style.transparent = true;
  style.marginX = 10;
  style.marginY = 10;
  const std::string text = "Shadow\r\nline";

  Bitmap32 plain = makeCanvas(160, 80);
  DrawTextBlock(plain, text, style);
  const auto textPixels = pixelsOfColor(plain, kWhite);
  ASSERT_FALSE(textPixels.empty());

  style.shadow = true;
  Bitmap32 shadowed = makeCanvas(160, 80);
  DrawTextBlock(shadowed, text, style);
  EXPECT_EQ(pixelsOfColor(shadowed, kWhite), textPixels);
  const auto shadowPixels = pixelsOfColor(shadowed, kBlack);
  std::set<std::pair<int, int>> expectedShadow;
  for (const auto& [x, y] : textPixels) {
    if (!textPixels.contains({x + 1, y + 1})) expectedShadow.insert({x + 1, y + 1});
  }
  EXPECT_EQ(shadowPixels, expectedShadow);
}

TEST(DrawTextBlock, ShadowExtendsTheInkByOnePixelInBothModes) {
  for (const bool antialias : {false, true}) {
    TextBlockStyle style = captionStyle();
    style.transparent = true;
    style.antialias = antialias;
    style.code = 8;
    Bitmap32 plain = makeCanvas(160, 80);
    DrawTextBlock(plain, "Shade", style);
    style.shadow = true;
    Bitmap32 shadowed = makeCanvas(160, 80);
    DrawTextBlock(shadowed, "Shade", style);
    const auto before = changedBounds(plain);
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(changedBounds(shadowed),
              (Rect{before->left, before->top, before->right + 1, before->bottom + 1}))
        << "antialias " << antialias;
  }
}

// Ink rows grouped into runs separated by blank rows: one run per text line here.
std::vector<Rect> inkRuns(const Bitmap32& canvas, Pixel32 background) {
  std::vector<Rect> runs;
  bool inRun = false;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (canvas.pixel(x, y) == background) continue;
      if (!inRun || runs.back().bottom < y) runs.push_back({x, y, x + 1, y + 1});
      Rect& run = runs.back();
      run.left = std::min(run.left, x);
      run.right = std::max(run.right, x + 1);
      run.bottom = y + 1;
      inRun = true;
    }
  }
  return runs;
}

TEST(DrawTextBlock, CentredLinesStayLeftAlignedOneLineHeightApart) {
  for (const bool antialias : {true, false}) {
    TextBlockStyle style = captionStyle();
    style.fontSize = 16;
    style.transparent = true;
    style.antialias = antialias;
    style.code = 8;
    const int lineHeight = MeasureTextBlock("I", style).lineHeight;
    Bitmap32 canvas = makeCanvas(240, 120);
    DrawTextBlock(canvas, "IIIIIIIIII\r\nI", style);
    const auto runs = inkRuns(canvas, kPaper);
    ASSERT_EQ(runs.size(), 2u) << "antialias " << antialias;
    EXPECT_EQ(runs[1].top - runs[0].top, lineHeight);
    EXPECT_EQ(runs[1].left, runs[0].left);
    EXPECT_GT(runs[0].right, runs[1].right + 20);
  }
}

TEST(DrawTextBlock, UnknownOrEmptyFontNameStillDraws) {
  for (const std::string name : {"Glimmer No Such Font 42", "", "Verdana", "Arial"}) {
    TextBlockStyle style = captionStyle();
    style.fontName = name;
    style.transparent = true;
    Bitmap32 canvas = makeCanvas(120, 40);
    DrawTextBlock(canvas, "Text", style);
    EXPECT_FALSE(pixelsOfColor(canvas, kWhite).empty()) << name;
  }
}

TEST(DrawTextBlock, EmptyTextDrawsNothing) {
  TextBlockStyle style = captionStyle();
  style.shadow = true;
  style.code = 8;
  Bitmap32 canvas = makeCanvas(50, 30);
  DrawTextBlock(canvas, "", style);
  EXPECT_FALSE(changedBounds(canvas).has_value());
}

TEST(DrawTextBlock, NothingOutsideTheBitmapIsTouched) {
  struct Case {
    const char* label;
    int width, height;
    int code, marginX, marginY, fontSize;
    std::string text;
  };
  const std::string longText(5000, 'W');
  const Case cases[] = {
      {"overflowing text", 12, 6, 0, 0, 0, 30, "Overflowing caption\r\nsecond line"},
      {"centred on a pixel", 1, 1, 8, 0, 0, 12, "Wide"},
      {"empty bitmap", 0, 0, 4, 3, 3, 12, "Any"},
      {"negative placement", 20, 20, 0, -15, -15, 12, "Left and up"},
      {"largest margins", 20, 20, 4, INT_MIN, INT_MIN, 12, "Far"},
      {"smallest margins", 20, 20, 0, INT_MAX, INT_MAX, 12, "Far"},
      {"centred far", 20, 20, 8, INT_MAX, INT_MIN, 12, "Far"},
      {"huge size", 30, 30, 8, 0, 0, INT_MAX, "Huge"},
      {"most negative size", 30, 30, 8, 0, 0, INT_MIN, "Huge"},
      {"long line", 40, 20, 1, 0, 0, 12, longText},
      {"many lines", 40, 20, 5, 0, 0, 12, std::string(3000, '\n')},
      {"bad UTF-8", 60, 20, 0, 0, 0, 12, "\xFF\xC0\x80\xE2\x82"},
  };
  for (const auto& c : cases) {
    for (const bool antialias : {false, true}) {
      TextBlockStyle style = captionStyle();
      style.code = c.code;
      style.marginX = c.marginX;
      style.marginY = c.marginY;
      style.fontSize = c.fontSize;
      style.antialias = antialias;
      style.shadow = true;
      style.styleBits = 1 | 8;
      Bitmap32 canvas = makeCanvas(c.width, c.height);
      DrawTextBlock(canvas, c.text, style);
      EXPECT_EQ(canvas.width(), c.width) << c.label;
      EXPECT_EQ(canvas.height(), c.height) << c.label;
    }
  }
}

TEST(DrawTextBlock, BlocksPlacedFarOffTheBitmapLeaveItUntouched) {
  for (const auto& [code, mx, my] : {std::tuple{0, INT_MAX, 0},
                                     {0, 0, INT_MAX},
                                     {4, INT_MAX, 0},
                                     {8, INT_MIN, INT_MIN},
                                     {3, 500, -500}}) {
    TextBlockStyle style = captionStyle();
    style.code = code;
    style.marginX = mx;
    style.marginY = my;
    style.shadow = true;
    Bitmap32 canvas = makeCanvas(64, 32);
    DrawTextBlock(canvas, "Gone", style);
    EXPECT_FALSE(changedBounds(canvas).has_value()) << code << " " << mx << " " << my;
  }
}

}  // namespace
}  // namespace glimmer
