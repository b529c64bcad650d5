#include "core/text/sized_font.h"

#include "core/graphics/blend_rule.h"
#include "core/text/clipped_fill.h"

#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace glimmer {
namespace {

constexpr int kDotsPerInch = 96;
// A size of 0 points asks for the toolkit's default font size.
constexpr std::int64_t kDefaultPoints = 8;
// Glyph bitmaps grow with the square of the size; this keeps one glyph to a few megabytes while
// still exceeding any screen.
constexpr std::int64_t kMaxPoints = 1500;

FT_UInt pointsForRequest(int points) {
  const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(points));
  if (magnitude == 0) return static_cast<FT_UInt>(kDefaultPoints);
  return static_cast<FT_UInt>(std::min(magnitude, kMaxPoints));
}

int roundFixed(FT_Pos value26dot6) {
  return static_cast<int>((value26dot6 + 32) >> 6);
}

void selectNearestStrike(FT_Face face, FT_UInt points) {
  const FT_Pos wanted = static_cast<FT_Pos>(points) * kDotsPerInch * 64 / 72;
  int best = 0;
  for (int i = 1; i < face->num_fixed_sizes; ++i) {
    if (std::labs(face->available_sizes[i].y_ppem - wanted) <
        std::labs(face->available_sizes[best].y_ppem - wanted)) {
      best = i;
    }
  }
  if (face->num_fixed_sizes == 0 || FT_Select_Size(face, best) != 0) {
    throw std::runtime_error("font has no usable size");
  }
}

void setFaceSize(FT_Face face, FT_UInt points) {
  if (FT_IS_SCALABLE(face)) {
    const FT_F26Dot6 size = static_cast<FT_F26Dot6>(points) * 64;
    if (FT_Set_Char_Size(face, 0, size, kDotsPerInch, kDotsPerInch) != 0) {
      throw std::runtime_error("cannot size the font");
    }
  } else {
    selectNearestStrike(face, points);
  }
}

struct ClippedSpan {
  std::int64_t begin = 0;
  std::int64_t end = 0;
  bool empty() const { return end <= begin; }
};

ClippedSpan clipSpan(std::int64_t begin, std::int64_t length, int limit) {
  return {std::max<std::int64_t>(begin, 0), std::min<std::int64_t>(begin + length, limit)};
}

unsigned coverageAt(const FT_Bitmap& bitmap, unsigned row, unsigned column) {
  const unsigned char* line = bitmap.buffer + static_cast<std::size_t>(row) * bitmap.pitch;
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
    return ((line[column / 8] >> (7 - column % 8)) & 1u) != 0 ? 255u : 0u;
  }
  return line[column];
}

bool canBlit(const FT_Bitmap& bitmap) {
  const bool knownMode =
      bitmap.pixel_mode == FT_PIXEL_MODE_MONO || bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
  return knownMode && bitmap.pitch >= 0 && bitmap.buffer != nullptr;
}

void blitGlyph(Bitmap32& target, const FT_Bitmap& bitmap, std::int64_t left, std::int64_t top,
               Pixel32 color) {
  if (!canBlit(bitmap)) return;
  const ClippedSpan xs = clipSpan(left, bitmap.width, target.width());
  const ClippedSpan ys = clipSpan(top, bitmap.rows, target.height());
  for (auto y = ys.begin; y < ys.end; ++y) {
    Pixel32* row = target.row(static_cast<int>(y));
    for (auto x = xs.begin; x < xs.end; ++x) {
      const unsigned coverage =
          coverageAt(bitmap, static_cast<unsigned>(y - top), static_cast<unsigned>(x - left));
      if (coverage != 0) row[x] = blendWithAlpha(row[x], color, coverage);
    }
  }
}

// The glyph's ink box in whole pixels relative to its origin, y growing downward.
struct InkBox {
  std::int64_t left, top, right, bottom;
};

InkBox inkBoxOf(FT_GlyphSlot slot) {
  if (slot->format == FT_GLYPH_FORMAT_BITMAP) {
    return {slot->bitmap_left, -slot->bitmap_top, slot->bitmap_left + slot->bitmap.width,
            -slot->bitmap_top + slot->bitmap.rows};
  }
  FT_BBox box{};
  FT_Outline_Get_CBox(&slot->outline, &box);
  return {box.xMin >> 6, -((box.yMax + 63) >> 6), (box.xMax + 63) >> 6, -(box.yMin >> 6)};
}

bool touchesTarget(const InkBox& ink, std::int64_t penX, std::int64_t baseline,
                   const Bitmap32& target) {
  return penX + ink.right > 0 && penX + ink.left < target.width() && baseline + ink.bottom > 0 &&
         baseline + ink.top < target.height();
}

void fillBar(Bitmap32& target, std::int64_t x, std::int64_t baseline, std::int64_t width,
             const TextBar& bar, Pixel32 color) {
  const std::int64_t top = baseline + bar.top;
  fillClipped(target, x, top, x + width, top + bar.thickness, color);
}

}  // namespace

SizedFont::SizedFont(const CachedFace& face, int points, bool antialiased, int styleBits)
    : face_(face.face),
      emboldenSynthetically_(face.emboldenSynthetically),
      slantSynthetically_(face.slantSynthetically),
      antialiased_(antialiased),
      styleBits_(styleBits) {
  setFaceSize(face_, pointsForRequest(points));
  const FT_Size_Metrics& metrics = face_->size->metrics;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
  const bool hasWindowsMetrics = FT_IS_SCALABLE(face_) && os2 != nullptr &&
                                 os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0;
  // Windows sizes lines by the OS/2 ascent and descent; using them keeps caption boxes as tall
  // as the package author saw them.
  if (hasWindowsMetrics) {
    ascent_ = roundFixed(FT_MulFix(os2->usWinAscent, metrics.y_scale));
    descent_ = roundFixed(FT_MulFix(os2->usWinDescent, metrics.y_scale));
  } else {
    ascent_ = roundFixed(metrics.ascender);
    descent_ = roundFixed(-metrics.descender);
  }
  ascent_ = std::max(ascent_, 1);
  descent_ = std::max(descent_, 0);
  if (FT_IS_SCALABLE(face_) && face_->underline_thickness > 0) {
    const FT_Pos thickness = FT_MulFix(face_->underline_thickness, metrics.y_scale);
    const FT_Pos centre = FT_MulFix(face_->underline_position, metrics.y_scale);
    underline_ = {roundFixed(-centre - thickness / 2), std::max(roundFixed(thickness), 1)};
  } else {
    underline_ = {std::max(descent_ / 2, 1), std::max(lineHeight() / 14, 1)};
  }
  if (hasWindowsMetrics && os2->yStrikeoutSize > 0) {
    strikeOut_ = {-roundFixed(FT_MulFix(os2->yStrikeoutPosition, metrics.y_scale)),
                  std::max(roundFixed(FT_MulFix(os2->yStrikeoutSize, metrics.y_scale)), 1)};
  } else {
    strikeOut_ = {-(ascent_ * 3 / 10), underline_.thickness};
  }
}

bool SizedFont::loadGlyph(char32_t codePoint) const {
  const FT_UInt index = FT_Get_Char_Index(face_, codePoint);
  const FT_Int32 flags = antialiased_ ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
  if (FT_Load_Glyph(face_, index, flags) != 0) return false;
  if (slantSynthetically_) FT_GlyphSlot_Oblique(face_->glyph);
  if (emboldenSynthetically_) FT_GlyphSlot_Embolden(face_->glyph);
  return true;
}

std::int64_t SizedFont::glyphAdvance() const {
  return roundFixed(face_->glyph->advance.x);
}

std::int64_t SizedFont::measureLine(std::u32string_view line) const {
  std::int64_t width = 0;
  for (const char32_t codePoint : line) {
    if (loadGlyph(codePoint)) width += glyphAdvance();
  }
  return width;
}

void SizedFont::drawLine(Bitmap32& target, std::int64_t x, std::int64_t top,
                         std::u32string_view line, Pixel32 color) const {
  const std::int64_t baseline = top + ascent_;
  const FT_Render_Mode mode = antialiased_ ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO;
  std::int64_t penX = x;
  for (const char32_t codePoint : line) {
    if (!loadGlyph(codePoint)) continue;
    const std::int64_t advance = glyphAdvance();
    FT_GlyphSlot slot = face_->glyph;
    // Glyphs off the bitmap are only measured, never rasterised: a long or huge caption costs
    // no more than what shows.
    if (touchesTarget(inkBoxOf(slot), penX, baseline, target) &&
        (slot->format == FT_GLYPH_FORMAT_BITMAP || FT_Render_Glyph(slot, mode) == 0)) {
      blitGlyph(target, slot->bitmap, penX + slot->bitmap_left, baseline - slot->bitmap_top, color);
    }
    penX += advance;
  }
  drawDecorations(target, x, baseline, penX - x, color);
}

void SizedFont::drawDecorations(Bitmap32& target, std::int64_t x, std::int64_t baseline,
                                std::int64_t width, Pixel32 color) const {
  if ((styleBits_ & kStyleUnderline) != 0) {
    fillBar(target, x, baseline, width, underline_, color);
  }
  if ((styleBits_ & kStyleStrikeOut) != 0) {
    fillBar(target, x, baseline, width, strikeOut_, color);
  }
}

}  // namespace glimmer
