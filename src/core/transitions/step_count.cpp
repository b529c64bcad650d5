#include "core/transitions/step_count.h"

#include <algorithm>

namespace glimmer {

int StepCountForSpeed(int windowWidth, int speed) {
  // Speeds outside 1 to 10 are not valid settings (the tables have ten entries); a damaged
  // setting is clamped to the nearest valid speed rather than read past the tables.
  const int s = std::clamp(speed, 1, 10);
  if (windowWidth == 800) return StepTable800[static_cast<std::size_t>(s - 1)];
  if (windowWidth == 1024) return StepTable1024[static_cast<std::size_t>(s - 1)];
  const int steps = ((windowWidth / s) / 4) * 4;
  // The families divide by N: a window narrower than 4 * s (or no window) still gets one step.
  return std::max(steps, 1);
}

}  // namespace glimmer
