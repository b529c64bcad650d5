#pragma once

#include <array>

namespace glimmer {

// Step counts for the two window widths that have their own table, indexed by speed - 1.
inline constexpr std::array<int, 10> StepTable800{800, 600, 400, 200, 100, 60, 40, 20, 8, 4};
inline constexpr std::array<int, 10> StepTable1024{1024, 768, 400, 256, 128, 64, 32, 16, 8, 4};

// The step count N of a slideshow transition for a main window windowWidth pixels wide at
// effect speed 1 (smooth) to 10 (fast).
int StepCountForSpeed(int windowWidth, int speed);

}  // namespace glimmer
