#include "core/text/draw_text_block.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/text/clipped_fill.h"
#include "core/text/font_cache.h"
#include "core/text/sized_font.h"
#include "core/text/text_lines.h"
#include "core/text/utf8.h"

namespace glimmer {
namespace {

constexpr char kDefaultFontName[] = "Verdana";
constexpr int kBoxMargin = 5;
constexpr Pixel32 kShadowColor = 0xFF000000;
constexpr Pixel32 kOpaque = 0xFF000000;

struct WideRect {
  std::int64_t left, top, right, bottom;
};

// The text's top-left corner by the position code. The package's margins are arbitrary 32-bit
// values, so the sums are taken in 64 bits where they cannot overflow.
WideRect placeByCode(std::int64_t targetWidth, std::int64_t targetHeight, std::int64_t width,
                     std::int64_t height, const TextBlockStyle& style) {
  const std::int64_t mx = style.marginX;
  const std::int64_t my = style.marginY;
  std::int64_t x = (targetWidth - width) / 2 + mx;
  std::int64_t y = (targetHeight - height) / 2 + my;
  switch (style.code) {
    case 0:
      x = mx, y = my;
      break;
    case 1:
      x = targetWidth - width - mx, y = my;
      break;
    case 2:
      y = my;
      break;
    case 3:
      x = mx, y = targetHeight - height - my;
      break;
    case 4:
      x = targetWidth - width - mx, y = targetHeight - height - my;
      break;
    case 5:
      y = targetHeight - height - my;
      break;
    default:
      break;
  }
  return {x, y, x + width, y + height};
}

int clampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

SizedFont openFont(const TextBlockStyle& style) {
  const std::string& family = style.fontName.empty() ? kDefaultFontName : style.fontName;
  const CachedFace& face = FontCache::shared().find(family, (style.styleBits & kStyleBold) != 0,
                                                    (style.styleBits & kStyleItalic) != 0);
  return SizedFont(face, style.fontSize, style.antialias, style.styleBits);
}

struct LaidOutText {
  std::u32string codePoints;
  std::vector<std::u32string_view> lines;
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// Builds the lines and the block size; the text is copied first so that `lines` views into it.
void layOut(LaidOutText& layout, std::string_view text, const SizedFont& font) {
  layout.codePoints = decodeUtf8Lenient(text);
  layout.lines = splitLines(layout.codePoints);
  for (const auto line : layout.lines)
    layout.width = std::max(layout.width, font.measureLine(line));
  layout.height = static_cast<std::int64_t>(layout.lines.size()) * font.lineHeight();
}

void drawLines(Bitmap32& target, const LaidOutText& layout, const SizedFont& font,
               const WideRect& block, std::int64_t offset, Pixel32 color) {
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const std::int64_t top = block.top + static_cast<std::int64_t>(i) * font.lineHeight();
    font.drawLine(target, block.left + offset, top + offset, layout.lines[i], color);
  }
}

// Anti-aliased captions go line by line, each line's shadow right before the line itself.
void drawEachLineWithShadow(Bitmap32& target, const LaidOutText& layout, const SizedFont& font,
                            const WideRect& block, const TextBlockStyle& style) {
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const std::int64_t top = block.top + static_cast<std::int64_t>(i) * font.lineHeight();
    if (style.shadow) font.drawLine(target, block.left + 1, top + 1, layout.lines[i], kShadowColor);
    font.drawLine(target, block.left, top, layout.lines[i], style.fontColor | kOpaque);
  }
}

}  // namespace

TextBlockSize MeasureTextBlock(std::string_view text, const TextBlockStyle& style) {
  const auto lock = FontCache::shared().lock();
  const SizedFont font = openFont(style);
  LaidOutText layout;
  layOut(layout, text, font);
  return {clampToInt(layout.width), clampToInt(layout.height), font.lineHeight()};
}

Rect PlaceTextBlock(int targetWidth, int targetHeight, const TextBlockSize& size,
                    const TextBlockStyle& style) {
  const WideRect placed = placeByCode(targetWidth, targetHeight, size.width, size.height, style);
  return {clampToInt(placed.left), clampToInt(placed.top), clampToInt(placed.right),
          clampToInt(placed.bottom)};
}

void DrawTextBlock(Bitmap32& target, std::string_view text, const TextBlockStyle& style) {
  if (text.empty()) return;
  const auto lock = FontCache::shared().lock();
  const SizedFont font = openFont(style);
  LaidOutText layout;
  layOut(layout, text, font);
  const WideRect block =
      placeByCode(target.width(), target.height(), layout.width, layout.height, style);
  if (!style.transparent) {
    fillClipped(target, block.left - kBoxMargin, block.top - kBoxMargin, block.right + kBoxMargin,
                block.bottom + kBoxMargin, style.boxColor);
  }
  if (style.antialias) {
    drawEachLineWithShadow(target, layout, font, block, style);
    return;
  }
  // Plain text draws the whole block in shadow first, then the whole block in the font colour.
  if (style.shadow) drawLines(target, layout, font, block, 1, kShadowColor);
  drawLines(target, layout, font, block, 0, style.fontColor | kOpaque);
}

}  // namespace glimmer
