/*
 * Keeps one engine behind a mutex, which draws and reseeds hold while they touch it. Randomize
 * reseeds from the clock until SetRandomSeed sets fixedSeed. ClearRandomSeed lifts that again.
 */
#include "core/transitions/transition_random.h"

#include <chrono>
#include <mutex>
#include <random>

namespace glimmer {
namespace {

struct SharedGenerator {
  std::mutex mutex;
  std::mt19937_64 engine{clockSeed()};
  bool fixedSeed = false;

  static std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
  }
};

// Made on first use; C++ guarantees a single construction even when two threads arrive together.
SharedGenerator& sharedGenerator() {
  static SharedGenerator generator;
  return generator;
}

}  // namespace

int Random(int n) {
  if (n <= 0) return 0;
  SharedGenerator& generator = sharedGenerator();
  const std::lock_guard lock(generator.mutex);
  return std::uniform_int_distribution<int>(0, n - 1)(generator.engine);
}

std::uint64_t DrawTransitionSeed() {
  SharedGenerator& generator = sharedGenerator();
  const std::lock_guard lock(generator.mutex);
  return generator.engine();
}

void Randomize() {
  SharedGenerator& generator = sharedGenerator();
  const std::lock_guard lock(generator.mutex);
  // With a fixed seed the engine simply runs on, so successive transitions draw different seeds,
  // yet a rerun with the same calls repeats them.
  if (!generator.fixedSeed) generator.engine.seed(SharedGenerator::clockSeed());
}

void SetRandomSeed(std::uint64_t seed) {
  SharedGenerator& generator = sharedGenerator();
  const std::lock_guard lock(generator.mutex);
  generator.fixedSeed = true;
  generator.engine.seed(seed);
}

void ClearRandomSeed() {
  SharedGenerator& generator = sharedGenerator();
  const std::lock_guard lock(generator.mutex);
  generator.fixedSeed = false;
  generator.engine.seed(SharedGenerator::clockSeed());
}

}  // namespace glimmer
