#include "core/slideshow/item_caption.h"

#include "core/slideshow/pixels/color32.h"
#include "core/system/package_text.h"

namespace glimmer {

TextBlockStyle CaptionStyleOf(const TItemRecord& item) {
  TextBlockStyle style;
  style.fontColor = Color32(item.CaptionColor);
  style.boxColor = Color32(item.CaptionBackColor);
  style.fontName =
      item.CaptionFontName.empty() ? "Verdana" : decodePackageText(item.CaptionFontName);
  style.fontSize = item.CaptionFontSize;
  style.styleBits = item.CaptionFontStyle;
  style.code = item.CaptionPosition;
  style.marginX = item.CaptionX;
  style.marginY = item.CaptionY;
  style.transparent = item.CaptionTransparent != 0;
  style.antialias = item.CaptionAntialias != 0;
  style.shadow = item.CaptionShadow != 0;
  return style;
}

void DrawItemCaption(Bitmap32& target, const TItemRecord& item) noexcept {
  if (item.CaptionText.empty()) return;
  try {
    DrawTextBlock(target, decodePackageText(item.CaptionText), CaptionStyleOf(item));
  } catch (...) {
    // An optional part: the slide goes on without its caption.
  }
}

}  // namespace glimmer
