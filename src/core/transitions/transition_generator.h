#pragma once

#include <cstdint>
#include <random>

namespace glimmer {

// The pseudo-random generator of one transition. The worker draws only from it, never from the
// process-wide generator that the UI thread uses at the same time, so a transition's draws do
// not depend on how the two threads interleave: the same seed gives the same frames.
class TransitionGenerator {
 public:
  explicit TransitionGenerator(std::uint64_t seed) : engine_(seed) {}

  // A uniform integer 0 to n - 1; 0 when n is 0 or below.
  int random(int n);

 private:
  std::mt19937_64 engine_;
};

}  // namespace glimmer
