#pragma once

#include <cstdint>

#include "core/graphics/rect.h"

namespace glimmer {

// The block of effects 101 and 102: one eighth of the picture's width and height that runs
// right, down, left and up along a rectangular spiral, moving the next turning limit out (101,
// from the centre) or in (102, from the top left corner) by one block at each turn.
class SweepSpiral {
 public:
  // outward: 101 Sweep From Inside Out; otherwise 102 Sweep From Outside In. n is at least 1.
  SweepSpiral(bool outward, int width, int height, int n);

  // The block where it stands, cut to the picture; empty when none of it is inside.
  Rect block() const;
  // Moves the block by its velocity and turns it at a limit.
  void advance();
  // The spiral has reached its end: the top left corner (101) or its own centre (102).
  bool done() const;

  std::int64_t speed() const { return speed_; }

 private:
  void turnAtLimit();

  bool outward_;
  std::int64_t width_, height_;
  std::int64_t blockWidth_, blockHeight_;
  std::int64_t speed_;
  std::int64_t x_ = 0, y_ = 0;
  std::int64_t dx_ = 0, dy_ = 0;
  std::int64_t xmin_ = 0, xmax_ = 0, ymin_ = 0, ymax_ = 0;
};

}  // namespace glimmer
