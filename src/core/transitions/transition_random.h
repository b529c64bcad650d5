#pragma once

#include <cstdint>

namespace glimmer {

// The process-wide pseudo-random generator. Safe to use from the UI thread and the transition
// worker at the same time.

// A uniform integer 0 to n - 1; 0 when n is 0 or below.
int Random(int n);

// A 64-bit draw that seeds one transition's own generator when the transition is made, on the
// thread that starts it.
std::uint64_t DrawTransitionSeed();

// Reseeds from the clock, as every transition start does, unless a fixed seed was set.
void Randomize();

// Seeds the generator with a fixed value and makes later Randomize calls keep its sequence,
// so that tests and headless runs with --seed repeat exactly.
void SetRandomSeed(std::uint64_t seed);

// Returns to clock seeding (and reseeds now).
void ClearRandomSeed();

}  // namespace glimmer
