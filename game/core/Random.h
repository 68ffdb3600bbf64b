#pragma once
// The game's one random generator, so a run with a fixed seed repeats exactly.
#include <cstdint>

// Seeds from the clock, or with the fixed seed when one was given (harness runs stay repeatable).
void Randomize();
void SetFixedSeed(uint32_t seed);
// Uniform in [0, 1).
float RandomFloat();
// Uniform in [0, n); 0 when n <= 0.
int RandomInt(int n);
