#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/graphics/bitmap32.h"
#include "core/package/package_trailer.h"
#include "core/platform/desktop_capture.h"
#include "core/slideshow/pixels/color32.h"

namespace glimmer {

// Random(n): a uniform integer 0 to n - 1 from the process-wide generator.
using RandomFunction = std::function<int(int)>;

// The gradient style drawn for the package's gradient index 1 to 8. Indexes outside that range
// (a damaged or hand-made package) draw the first entry's style instead of reading past the table.
std::uint8_t GradientStyleFor(std::int32_t gradientIndex);

// A colour whose red, green and blue are independent uniform values 0 to 255.
ColorValue RandomColorValue(const RandomFunction& random);

// The slide background: its size (the window's client area at start), the decoded background
// picture kept for the layout, and a painted copy only where the background cannot be painted
// again: a desktop capture. A gradient background is painted straight into each slide instead
// of being held as one more screen-sized picture.
struct BackgroundState {
  int width = 0;
  int height = 0;
  Bitmap32 BackgroundBitmap;
  std::optional<Bitmap32> BackgroundPicture;
};

// Start-up colour choices: random colours and gradient style when the package asks for them.
// Returns the main window's colour.
ColorValue ChooseStartColors(TPackageTrailer& trailer, const RandomFunction& random);

// Sizes the background to the window's client area and keeps the background picture (already
// decoded from the package's background block); with no picture the kept picture is dropped. A
// desktop background is captured here, once, with the picture laid out over it.
void BuildBackground(BackgroundState& state, const TPackageTrailer& trailer, int width, int height,
                     DesktopCapture& desktop, std::optional<Bitmap32> picture);

// The redraw before each item: only for packages that ask for it and do not use the desktop;
// new random colours and style when those options are on, which the next paint draws.
void RedrawBackgroundBitmap(BackgroundState& state, TPackageTrailer& trailer,
                            const RandomFunction& random);

// Paints the background over (0, 0) of `target`: the desktop copy, or the gradient of the
// trailer's current colours and style with the picture laid out over it. Where the target's size
// differs from the background's, only the part both share is painted.
void PaintBackground(Bitmap32& target, const BackgroundState& state,
                     const TPackageTrailer& trailer);

}  // namespace glimmer
