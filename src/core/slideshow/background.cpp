#include "core/slideshow/background.h"

#include <array>

#include "core/slideshow/background_layout.h"
#include "core/slideshow/pixels/draw_gradient.h"

namespace glimmer {

namespace {

constexpr std::array<std::uint8_t, 8> kStyleOfGradientIndex = {1, 0, 2, 3, 4, 5, 10, 12};

void drawGradientOf(BackgroundState& state, const TPackageTrailer& trailer) {
  Bitmap32& bitmap = state.BackgroundBitmap;
  DrawGradient(bitmap, GradientStyleFor(trailer.GradientStyle), trailer.BackColor,
               {0, 0, bitmap.width(), bitmap.height()}, trailer.BackColor2);
}

void layOutPicture(BackgroundState& state, const TPackageTrailer& trailer) {
  if (!state.BackgroundPicture) return;
  Bitmap32& bitmap = state.BackgroundBitmap;
  LayOutBackground(bitmap, bitmap.width(), bitmap.height(), trailer.BackgroundLayout,
                   *state.BackgroundPicture);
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
  state.BackgroundBitmap.resize(width, height);
  if (trailer.DesktopBackground) {
    desktop.CaptureDesktop(state.BackgroundBitmap);
  } else {
    drawGradientOf(state, trailer);
  }
  state.BackgroundPicture = std::move(picture);
  layOutPicture(state, trailer);
}

void RedrawBackgroundBitmap(BackgroundState& state, TPackageTrailer& trailer,
                            const RandomFunction& random) {
  if (!trailer.RedrawBackground || trailer.DesktopBackground) return;
  if (trailer.RandomColors) chooseRandomColors(trailer, random);
  if (trailer.RandomGradient) chooseRandomStyle(trailer, random);
  drawGradientOf(state, trailer);
  layOutPicture(state, trailer);
}

}  // namespace glimmer
