#pragma once

#include "core/graphics/rect.h"
#include "core/transitions/effects/pieces/piece_source.h"

namespace glimmer {

// The starting state of one sliding piece: offset of its content from home, movement per step,
// step count, and the region of the picture it may paint (which is also its content).
struct SlideSpec {
  double x = 0;
  double y = 0;
  int steps = 0;
  double dx = 0;
  double dy = 0;
  Rect region;
  PieceSource source = PieceSource::New;
};

// A rectangle of a picture that slides within its own region. Only the part of its content that
// has entered the region is copied, so the content covers what the window shows instead of
// pushing it.
class TSlide {
 public:
  // The region is cut to the picture (width x height): a piece must never read or paint outside.
  void Init(const SlideSpec& shape, int width, int height);

  // Advances one step and computes both rectangles; returns whether steps remain. Once the
  // steps are used up it changes nothing, so the last rectangles are painted again.
  bool Step();

  const Rect& DestRect() const { return destRect_; }
  const Rect& SourceRect() const { return sourceRect_; }
  PieceSource Source() const { return source_; }
  int StepsLeft() const { return stepsLeft_; }
  // Source rectangles whose left, top and right are all zero mean "nothing to copy".
  bool HasNothingToCopy() const;

 private:
  int width_ = 0;
  int height_ = 0;
  int stepsLeft_ = 0;
  double x_ = 0;
  double y_ = 0;
  double dx_ = 0;
  double dy_ = 0;
  int regionLeft_ = 0;
  int regionRight_ = 0;
  int regionTop_ = 0;
  int regionBottom_ = 0;
  PieceSource source_ = PieceSource::New;
  Rect destRect_;
  Rect sourceRect_;
};

}  // namespace glimmer
