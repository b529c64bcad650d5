#pragma once

#include "core/graphics/rect.h"

namespace glimmer {

// The starting state of one zooming piece: the target rectangle's top-left corner and size, how
// far each of its edges moves per step, the fixed part of the new picture it shows, and its
// step count.
struct ZoomStart {
  double x = 0;
  double y = 0;
  int zoomWidth = 0;
  int zoomHeight = 0;
  double dLeft = 0;
  double dTop = 0;
  double dRight = 0;
  double dBottom = 0;
  Rect source;
  int steps = 0;

  constexpr bool operator==(const ZoomStart&) const = default;
};

// A part of the new picture shown stretched into a target rectangle whose edges move every
// step, until the target stands on the part's own place.
class TZoom {
 public:
  // The source part is cut to the picture (width x height): a piece never reads outside it.
  void Init(const ZoomStart& shape, int width, int height);

  // Moves the target's edges one step and computes both rectangles; returns whether steps
  // remain. Once the steps are used up it changes nothing.
  bool Step();

  // May reach outside the picture by rounding; whoever paints it clips it.
  const Rect& DestRect() const { return destRect_; }
  const Rect& SourceRect() const { return sourceRect_; }
  int StepsLeft() const { return stepsLeft_; }

 private:
  int width_ = 0;
  int height_ = 0;
  int stepsLeft_ = 0;
  double x_ = 0;
  double y_ = 0;
  double zoomWidth_ = 0;
  double zoomHeight_ = 0;
  double dLeft_ = 0;
  double dRight_ = 0;
  double dTop_ = 0;
  double dBottom_ = 0;
  Rect source_;
  Rect destRect_;
  Rect sourceRect_;
};

}  // namespace glimmer
