/*
 * Turns the engine's output into bounded draws, without any lock.
 */
#include "core/transitions/transition_generator.h"

namespace glimmer {

int TransitionGenerator::random(int n) {
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

}  // namespace glimmer
