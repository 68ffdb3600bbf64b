#pragma once
// The game's random generators, so a run with a fixed seed repeats exactly. Play (the bots' dice, drops)
// draws from one; cosmetic effects (sway, particles, splashes) from another, so how much of them a
// detail setting shows never changes the play.
#include <cstdint>

// Seeds both from the clock, or with the fixed seed when one was given (harness runs stay repeatable);
// returns the seed, which replays keep.
uint32_t Randomize();
// Seeds both with a seed Randomize gave before (a replay's).
void SeedRandom(uint32_t seed);
void SetFixedSeed(uint32_t seed);
// Uniform in [0, 1).
float RandomFloat();
// Uniform in [0, n); 0 when n <= 0.
int RandomInt(int n);
// The same from the effects' generator.
float EffectRandomFloat();
int EffectRandomInt(int n);
