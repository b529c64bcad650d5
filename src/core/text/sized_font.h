#pragma once

#include <cstdint>
#include <string_view>

#include "core/graphics/bitmap32.h"
#include "core/text/font_cache.h"

namespace glimmer {

enum CaptionStyleBits : int {
  kStyleUnderline = 1,
  kStyleBold = 2,
  kStyleItalic = 4,
  kStyleStrikeOut = 8,
};

// A horizontal bar relative to the baseline, in pixels (top counted downward from the baseline).
struct TextBar {
  int top = 0;
  int thickness = 1;
};

// A cached face set to one size and rendering mode; measures and draws single lines. Positions are
// 64-bit because package margins may push a block far outside any bitmap.
class SizedFont {
 public:
  // `points` at 96 dots per inch; `antialiased` picks grey coverage, otherwise one-bit glyphs.
  SizedFont(const CachedFace& face, int points, bool antialiased, int styleBits);

  int ascent() const { return ascent_; }
  int lineHeight() const { return ascent_ + descent_; }

  // Advance width of a line in pixels.
  std::int64_t measureLine(std::u32string_view line) const;

  // Draws a line with its top-left corner at (x, top), clipped to the target, fully opaque.
  void drawLine(Bitmap32& target, std::int64_t x, std::int64_t top, std::u32string_view line,
                Pixel32 color) const;

 private:
  bool loadGlyph(char32_t codePoint) const;
  std::int64_t glyphAdvance() const;
  void drawDecorations(Bitmap32& target, std::int64_t x, std::int64_t baseline, std::int64_t width,
                       Pixel32 color) const;

  FT_Face face_;
  bool emboldenSynthetically_;
  bool slantSynthetically_;
  bool antialiased_;
  int styleBits_;
  int ascent_ = 0;
  int descent_ = 0;
  TextBar underline_;
  TextBar strikeOut_;
};

}  // namespace glimmer
