#pragma once

#include <cstdint>

#include "core/graphics/region.h"

namespace glimmer {

// The geometry of one random pattern effect (96 to 100): the entries of its shuffled list, how
// many a frame takes, and what each entry uncovers. Entries are strip indices (96, 97) or grid
// points (a, b) numbered a + (d + 1) * b (98 to 100).
class RandomPatternLayout {
 public:
  RandomPatternLayout(int effect, int width, int height, int n);

  // The strip or grid count d.
  int divisions() const { return divisions_; }
  // 0 when there is nothing to divide: a strip or grid count of 0, or an empty picture.
  std::int64_t entryCount() const { return entryCount_; }
  int takenPerFrame() const { return takenPerFrame_; }
  // What one entry uncovers, within the plane of the picture (98's cells on the far edges and
  // 99's and 100's ellipses on them reach past it).
  Region regionOf(std::int64_t entry) const;

 private:
  Region stripOf(std::int64_t strip) const;
  Region cellOf(std::int64_t a, std::int64_t b) const;
  Region ellipseAround(std::int64_t a, std::int64_t b) const;

  int effect_;
  std::int64_t width_;
  std::int64_t height_;
  int divisions_ = 0;
  std::int64_t entryCount_ = 0;
  int takenPerFrame_ = 1;
};

}  // namespace glimmer
