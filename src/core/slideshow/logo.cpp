#include "core/slideshow/logo.h"

#include <algorithm>
#include <exception>

#include "core/graphics/bitmap_draw.h"
#include "core/pictures/picture_loader.h"
#include "core/slideshow/pixels/color32.h"
#include "core/slideshow/pixels/draw_overlay.h"

namespace glimmer {

namespace {

Bitmap32 overTransparentColor(const Bitmap32& picture, Pixel32 transparent) {
  Bitmap32 logo(picture.width(), picture.height());
  clearBitmap(logo, transparent);
  Bitmap32 source = picture;
  source.drawMode = DrawMode::Blend;
  drawBitmap(logo, {0, 0}, source);
  setAllAlphaOpaque(logo);
  return logo;
}

}  // namespace

std::optional<Bitmap32> LoadLogo(const TPackageTrailer& trailer,
                                 const std::filesystem::path& logoFile) {
  if (trailer.LogoStoredSize <= 0) return std::nullopt;
  try {
    const PictureResult loaded = loadPictureFile(logoFile);
    if (!loaded) return std::nullopt;
    const Pixel32 transparent = Color32(trailer.LogoTransparentColor);
    Bitmap32 logo = overTransparentColor(loaded.value().bitmap, transparent);
    if (trailer.LogoTransparentColor != NoTransparentColor) {
      std::ranges::replace(logo.pixels(), transparent, Pixel32{0});
    }
    return logo;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void DrawLogo(Bitmap32& target, std::optional<Bitmap32>& logo, const TPackageTrailer& trailer) {
  if (!logo) return;
  DrawOverlay(target, *logo, trailer.LogoPosition, trailer.LogoOffsetX, trailer.LogoOffsetY);
}

}  // namespace glimmer
