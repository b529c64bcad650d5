#pragma once

#include <vector>

#include "core/graphics/bitmap32.h"
#include "effects_harness.h"

namespace glimmer::test {

// One run of an effect between pictures chosen by the test, with the window kept after every
// frame: what composing families (zooms, fades) actually showed, frame by frame.
struct SnapshotRun {
  std::vector<std::vector<RecordedCopy>> frames;
  std::vector<Bitmap32> windows;  // the window after each frame, picture at its top left
  Bitmap32 newPictureAfter;       // the thread's own copy of the new picture after the family
};

SnapshotRun runEffectWithSnapshots(int effect, const Bitmap32& newPicture,
                                   const Bitmap32& oldPicture, int steps);

// Pictures whose colours differ between new and old at every pixel (the harness's own pair
// differs only in alpha), for checking blends.
Bitmap32 colourfulPicture(int width, int height, unsigned seed);

// Copies that reach outside the picture rectangle, stretch, or send a rectangle of a composed
// picture anywhere but onto the same place.
int strayCopies(const std::vector<std::vector<RecordedCopy>>& frames, int width, int height);

}  // namespace glimmer::test
