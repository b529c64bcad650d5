#pragma once

#include "core/graphics/rect.h"

namespace glimmer {

// The starting state of one band: anchor corner, signed extents (negative reaches left or up),
// movement of the anchor per step, and step count. Bands always copy the new picture.
struct FoldSpec {
  double x = 0;
  double y = 0;
  int bandWidth = 0;
  int bandHeight = 0;
  double dx = 0;
  double dy = 0;
  int steps = 0;

  constexpr bool operator==(const FoldSpec&) const = default;
};

// A band that copies the new picture in place while its anchor travels across the picture.
// What it has passed stays uncovered; a band that starts far outside acts as a delay.
class TFold {
 public:
  void Init(const FoldSpec& shape, int width, int height);

  // Takes the band where the anchor stands now, then moves the anchor; returns whether steps
  // remain. Once the steps are used up it changes nothing.
  bool Step();

  // Always inside the picture: the band is clipped to it, and a band whose edges both lie
  // outside on one axis gives the all-zero rectangle.
  const Rect& SourceRect() const { return sourceRect_; }
  const Rect& DestRect() const { return destRect_; }
  int StepsLeft() const { return stepsLeft_; }
  // The anchor corner, where the next step takes the band.
  double X() const { return x_; }
  double Y() const { return y_; }
  bool HasNothingToCopy() const;

 private:
  bool anchorTouchesPicture() const;

  int width_ = 0;
  int height_ = 0;
  int stepsLeft_ = 0;
  double x_ = 0;
  double y_ = 0;
  double bandWidth_ = 0;
  double bandHeight_ = 0;
  double dx_ = 0;
  double dy_ = 0;
  Rect sourceRect_;
  Rect destRect_;
};

}  // namespace glimmer
