/*
 * Draws floats and bounded integers from the two generators kept in game.random. Both are always
 * seeded together through Seed, so the same seed and the same order of draws give the same values.
 */
#include "game/core/Random.h"

#include "game/GameState.h"

#include <chrono>

namespace {

// The effects' generator starts apart from the play's for the same seed.
constexpr uint32_t kEffectsSeedOffset = 0x9E3779B9u;

void Seed(RandomState& random, uint32_t seed) {
    random.generator.seed(seed);
    random.effects.seed(seed + kEffectsSeedOffset);
}

float UnitFloat(std::mt19937& generator) {
    // 24 random bits give every float in [0, 1) the same chance and never 1.0.
    return static_cast<float>(generator() >> 8) * (1.0f / 16777216.0f);
}

int IntBelow(std::mt19937& generator, int n) {
    // Returns before drawing, so an empty range does not advance the generator. Otherwise a draw
    // of 0.75 with n = 6 gives 4.5, cut to 4.
    if (n <= 0) return 0;
    return static_cast<int>(UnitFloat(generator) * static_cast<float>(n)) % n;
}

} // namespace

void SetFixedSeed(uint32_t seed) {
    game.random.fixedSeed = seed;
    Seed(game.random, seed);
}

// A fixed seed wins over the clock, even when it is 0, so every later call restarts the same
// sequence.
uint32_t Randomize() {
    RandomState& random = game.random;
    const uint32_t seed =
        random.fixedSeed ? *random.fixedSeed
                         : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Seed(random, seed);
    return seed;
}

void SeedRandom(uint32_t seed) {
    Seed(game.random, seed);
}

float RandomFloat() {
    return UnitFloat(game.random.generator);
}

int RandomInt(int n) {
    return IntBelow(game.random.generator, n);
}

float EffectRandomFloat() {
    return UnitFloat(game.random.effects);
}

int EffectRandomInt(int n) {
    return IntBelow(game.random.effects, n);
}
