#pragma once

#include <string>
#include <string_view>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"

namespace glimmer {

// How a caption is drawn: the caption fields of an item record. Colours are pixels (the package's
// colour values after Color32); their alpha byte is ignored, everything drawn is opaque.
struct TextBlockStyle {
  Pixel32 fontColor = 0xFF000000;
  Pixel32 boxColor = 0xFFFFFFFF;
  std::string fontName;  // UTF-8; empty means "Verdana"
  int fontSize = 8;      // points at 96 dots per inch
  int styleBits = 0;     // 1 underline, 2 bold, 4 italic, 8 strike-out
  int code = 0;          // position code
  int marginX = 0;
  int marginY = 0;
  bool transparent = false;  // no box behind the text
  bool antialias = false;
  bool shadow = false;
};

// The size a text block takes: the longest line's width, all lines' height, and the distance
// between lines.
struct TextBlockSize {
  int width = 0;
  int height = 0;
  int lineHeight = 0;
};

// Measures `text` (UTF-8, lines separated by CR LF, LF or CR) as DrawTextBlock lays it out.
// Throws std::runtime_error when no font can be loaded.
TextBlockSize MeasureTextBlock(std::string_view text, const TextBlockStyle& style);

// Where DrawTextBlock puts the text (without the box) on a target of the given size. Edges beyond
// the int range are clamped.
Rect PlaceTextBlock(int targetWidth, int targetHeight, const TextBlockSize& size,
                    const TextBlockStyle& style);

// Draws a caption onto target: the box 5 pixels larger than the text on every side unless
// transparent, the optional black shadow one pixel right and down, and every line left-aligned at
// the block's left. Only pixels inside target are written. An empty text draws nothing. Throws
// std::runtime_error when no font can be loaded; target is untouched then.
void DrawTextBlock(Bitmap32& target, std::string_view text, const TextBlockStyle& style);

}  // namespace glimmer
