#include "core/slideshow/background.h"

#include <algorithm>
#include <array>

#include "core/graphics/bitmap_draw.h"
#include "core/slideshow/background_layout.h"
#include "core/slideshow/pixels/draw_gradient.h"

namespace glimmer {

namespace {

constexpr std::array<std::uint8_t, 8> kStyleOfGradientIndex = {1, 0, 2, 3, 4, 5, 10, 12};

void drawGradientOf(Bitmap32& bitmap, const TPackageTrailer& trailer) {
  DrawGradient(bitmap, GradientStyleFor(trailer.GradientStyle), trailer.BackColor,
               {0, 0, bitmap.width(), bitmap.height()}, trailer.BackColor2);
}

void layOutPicture(Bitmap32& bitmap, const BackgroundState& state, const TPackageTrailer& trailer) {
  if (!state.BackgroundPicture) return;
  LayOutBackground(bitmap, bitmap.width(), bitmap.height(), trailer.BackgroundLayout,
                   *state.BackgroundPicture);
}

// `target` has the background's size.
void paintWhole(Bitmap32& target, const BackgroundState& state, const TPackageTrailer& trailer) {
  if (trailer.DesktopBackground) {
    if (!target.empty())
      surfaceCopy(target, target.bounds(), state.BackgroundBitmap, target.bounds());
    return;
  }
  drawGradientOf(target, trailer);
  layOutPicture(target, state, trailer);
}

void chooseRandomColors(TPackageTrailer& trailer, const RandomFunction& random) {
  trailer.BackColor = RandomColorValue(random);
  trailer.BackColor2 = RandomColorValue(random);
}

void chooseRandomStyle(TPackageTrailer& trailer, const RandomFunction& random) {
  trailer.GradientStyle = 1 + random(8);
}

}  // namespace

std::uint8_t GradientStyleFor(std::int32_t gradientIndex) {
  if (gradientIndex < 1 || gradientIndex > 8) return kStyleOfGradientIndex[0];
  return kStyleOfGradientIndex[static_cast<std::size_t>(gradientIndex - 1)];
}

ColorValue RandomColorValue(const RandomFunction& random) {
  const auto red = static_cast<std::uint8_t>(random(256));
  const auto green = static_cast<std::uint8_t>(random(256));
  const auto blue = static_cast<std::uint8_t>(random(256));
  return colorValueOf(red, green, blue);
}

ColorValue ChooseStartColors(TPackageTrailer& trailer, const RandomFunction& random) {
  if (trailer.RandomColors) chooseRandomColors(trailer, random);
  if (trailer.RandomGradient) chooseRandomStyle(trailer, random);
  return trailer.BackColor;
}

void BuildBackground(BackgroundState& state, const TPackageTrailer& trailer, int width, int height,
                     DesktopCapture& desktop, std::optional<Bitmap32> picture) {
  const bool empty = width <= 0 || height <= 0;
  state.width = empty ? 0 : width;
  state.height = empty ? 0 : height;
  state.BackgroundPicture = std::move(picture);
  state.BackgroundBitmap = {};
  if (!trailer.DesktopBackground) return;
  state.BackgroundBitmap.resize(width, height);
  desktop.CaptureDesktop(state.BackgroundBitmap);
  layOutPicture(state.BackgroundBitmap, state, trailer);
}

void RedrawBackgroundBitmap(BackgroundState& /*state*/, TPackageTrailer& trailer,
                            const RandomFunction& random) {
  if (!trailer.RedrawBackground || trailer.DesktopBackground) return;
  if (trailer.RandomColors) chooseRandomColors(trailer, random);
  if (trailer.RandomGradient) chooseRandomStyle(trailer, random);
}

void PaintBackground(Bitmap32& target, const BackgroundState& state,
                     const TPackageTrailer& trailer) {
  if (target.width() == state.width && target.height() == state.height) {
    paintWhole(target, state, trailer);
    return;
  }
  Bitmap32 whole(state.width, state.height);
  paintWhole(whole, state, trailer);
  const Rect shared{0, 0, std::min(target.width(), whole.width()),
                    std::min(target.height(), whole.height())};
  if (!shared.isEmpty()) surfaceCopy(target, shared, whole, shared);
}

}  // namespace glimmer
