#pragma once

#include <cstdint>

#include "core/graphics/rect.h"
#include "core/slideshow/background.h"

namespace glimmer {

struct PanelBounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  constexpr bool operator==(const PanelBounds&) const = default;
};

// Where the movie panel goes for a movie whose natural rectangle is `movie`, by the item's
// size-and-position code, on a screen of screenWidth x screenHeight. Unlike still pictures, code
// 2 shrinks a movie larger than the screen, and the random codes keep the movie on the screen.
PanelBounds PlaceMoviePanel(const Rect& movie, std::int32_t sizeCode, int screenWidth,
                            int screenHeight, const RandomFunction& random);

}  // namespace glimmer
