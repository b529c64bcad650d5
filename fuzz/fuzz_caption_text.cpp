// Caption drawing and code-page conversion on arbitrary bytes. The first eight bytes choose the
// caption settings, the rest is the caption text as the package would hold it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/graphics/bitmap32.h"
#include "core/text/codepage1252.h"
#include "core/text/draw_text_block.h"

namespace {

constexpr std::size_t kSettingsBytes = 8;

glimmer::TextBlockStyle styleFrom(const std::uint8_t* settings) {
  glimmer::TextBlockStyle style;
  style.code = static_cast<std::int8_t>(settings[0]);
  style.marginX = static_cast<std::int8_t>(settings[1]) * 4;
  style.marginY = static_cast<std::int8_t>(settings[2]) * 4;
  style.fontSize = static_cast<std::int8_t>(settings[3]);
  style.styleBits = settings[4] & 0x0F;
  style.transparent = (settings[5] & 1) != 0;
  style.antialias = (settings[5] & 2) != 0;
  style.shadow = (settings[5] & 4) != 0;
  static constexpr const char* kFonts[] = {"", "DejaVu Sans", "DejaVu Serif", "No Such Font"};
  style.fontName = kFonts[settings[6] % 4];
  style.fontColor = 0xFFFFFFFF;
  style.boxColor = 0xFF000080;
  return style;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kSettingsBytes) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + kSettingsBytes,
                               size - kSettingsBytes);
  const std::string utf8 = glimmer::decodeWindows1252(bytes);
  if (glimmer::encodeWindows1252(utf8) != std::string(bytes)) std::abort();
  (void)glimmer::encodeWindows1252(bytes);  // the raw bytes read as UTF-8, usually malformed

  glimmer::Bitmap32 target(48 + data[7] % 64, 24 + data[7] / 64 * 8);
  glimmer::DrawTextBlock(target, utf8, styleFrom(data));
  glimmer::DrawTextBlock(target, bytes, styleFrom(data));
  return 0;
}
