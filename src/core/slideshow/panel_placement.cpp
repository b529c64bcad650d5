#include "core/slideshow/panel_placement.h"

#include "core/slideshow/pixels/fit_rect.h"

namespace glimmer {
namespace {

// Random(k) is 0 for an empty range, so a movie as large as the screen starts at its edge.
int RandomBelow(const RandomFunction& random, int k) {
  return k > 0 ? random(k) : 0;
}

// Fitted with one pixel to spare on each side, as the panel's size includes its last pixel.
PanelBounds FittedInclusive(int screenWidth, int screenHeight, int d, int e) {
  const Rect f = FitRect(screenWidth, screenHeight, d + 1, e + 1);
  return {f.left, f.top, f.right - f.left + 1, f.bottom - f.top + 1};
}

PanelBounds Centered(const Rect& movie, int screenWidth, int screenHeight) {
  const int width = movie.right + 1;
  const int height = movie.bottom + 1;
  return {screenWidth / 2 - width / 2, screenHeight / 2 - height / 2, width, height};
}

PanelBounds RandomlyPlaced(const Rect& movie, int screenWidth, int screenHeight, int d, int e,
                           const RandomFunction& random) {
  PanelBounds bounds;
  // The two cases draw their random numbers in different orders; kept, so that a seeded run
  // places movies where it always did.
  if (screenWidth < d || screenHeight < e) {
    const Rect f = FitRect(screenWidth, screenHeight, d, e);
    bounds.width = f.right - f.left;
    bounds.left = RandomBelow(random, screenWidth - bounds.width);
    bounds.height = f.bottom - f.top;
    bounds.top = RandomBelow(random, screenHeight - bounds.height);
  } else {
    bounds.width = movie.right + 1;
    bounds.height = movie.bottom + 1;
    bounds.top = RandomBelow(random, screenHeight - bounds.height);
    bounds.left = RandomBelow(random, screenWidth - bounds.width);
  }
  return bounds;
}

}  // namespace

PanelBounds PlaceMoviePanel(const Rect& movie, std::int32_t sizeCode, int screenWidth,
                            int screenHeight, const RandomFunction& random) {
  const int d = movie.right - movie.left;
  const int e = movie.bottom - movie.top;
  switch (sizeCode) {
    case 1:
      return {0, 0, screenWidth, screenHeight};
    case 0:
      return FittedInclusive(screenWidth, screenHeight, d, e);
    case 2:
    case 4:
      if (screenWidth >= d && screenHeight >= e) return Centered(movie, screenWidth, screenHeight);
      return FittedInclusive(screenWidth, screenHeight, d, e);
    default:
      return RandomlyPlaced(movie, screenWidth, screenHeight, d, e, random);
  }
}

}  // namespace glimmer
