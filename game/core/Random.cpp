#include "game/core/Random.h"

#include "game/GameState.h"

#include <chrono>

void SetFixedSeed(uint32_t seed) {
    game.random.fixedSeed = seed;
    game.random.generator.seed(seed);
}

void Randomize() {
    RandomState& random = game.random;
    if (random.fixedSeed) {
        random.generator.seed(*random.fixedSeed);
        return;
    }
    random.generator.seed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

float RandomFloat() {
    // 24 random bits give every float in [0, 1) the same chance and never 1.0.
    return static_cast<float>(game.random.generator() >> 8) * (1.0f / 16777216.0f);
}

int RandomInt(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(RandomFloat() * static_cast<float>(n)) % n;
}
