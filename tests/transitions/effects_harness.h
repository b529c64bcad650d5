#pragma once

#include <cstdint>
#include <vector>

#include "core/graphics/bitmap32.h"
#include "core/graphics/rect.h"
#include "core/transitions/effects/pieces/piece_source.h"

namespace glimmer::test {

// One copy onto the window as a family made it.
struct RecordedCopy {
  PieceSource source = PieceSource::New;
  Rect sourceRect;
  Rect destRect;
  bool fromWorkPicture = false;  // the composing families send their work picture instead
  bool operator==(const RecordedCopy&) const = default;
};

// What one run of an effect family did: the copies of each frame and the window afterwards.
struct EffectRun {
  std::vector<std::vector<RecordedCopy>> frames;
  Bitmap32 window;                     // larger than the picture, which sits at its top left
  std::vector<Bitmap32> frameWindows;  // the window after each frame, when asked for
};

inline constexpr int kWindowMargin = 5;
inline constexpr Pixel32 kOutsideColor = 0x12345678;

// Distinct pixel values per position, so a copy that lands shifted is visible.
Pixel32 newPixel(int x, int y);
Pixel32 oldPixel(int x, int y);
Bitmap32 makeNewPicture(int width, int height);

struct EffectRunOptions {
  int width = 0;
  int height = 0;
  int steps = 1;
  bool finalCopy = true;
  // Sets TransSkip once this many frames have been painted (0: never).
  int skipAfterFrames = 0;
  bool keepFrameWindows = false;
};

// Runs an effect through the effect registry on a real TransitionFrames with an inline
// UI thread, a virtual clock and a window that starts showing the old picture, then makes the
// engine's final copy when asked to.
EffectRun runEffect(int effect, const EffectRunOptions& options);

inline EffectRun runEffect(int effect, int width, int height, int steps, bool finalCopy = true) {
  return runEffect(effect, {width, height, steps, finalCopy, 0});
}

// The picture area of the window as new (1), old (0) or anything else (-1), for checks and
// failure messages; count of positions that do not show the new picture's pixel.
int countNotNew(const EffectRun& run, int width, int height);

}  // namespace glimmer::test
