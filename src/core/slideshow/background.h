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

// The slide background and the decoded background picture kept for per-item redraws.
struct BackgroundState {
  Bitmap32 BackgroundBitmap;
  std::optional<Bitmap32> BackgroundPicture;
};

// Start-up colour choices: random colours and gradient style when the package asks for them.
// Returns the main window's colour.
ColorValue ChooseStartColors(TPackageTrailer& trailer, const RandomFunction& random);

// Sizes the background to the window's client area and paints it: the desktop copy or the
// gradient, then the background picture (already decoded from the package's background block)
// laid out by the package's layout code. With no picture the kept picture is dropped.
void BuildBackground(BackgroundState& state, const TPackageTrailer& trailer, int width, int height,
                     DesktopCapture& desktop, std::optional<Bitmap32> picture);

// The redraw before each item: only for packages that ask for it and do not use the desktop;
// new random colours and style when those options are on, then gradient and picture again.
void RedrawBackgroundBitmap(BackgroundState& state, TPackageTrailer& trailer,
                            const RandomFunction& random);

}  // namespace glimmer
