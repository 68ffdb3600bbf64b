/*
 * One generator feeds every draw here, so the order of calls decides what each caller gets.
 */
#include "game/shell/Random.h"

#include <chrono>
#include <optional>
#include <random>

namespace {
std::mt19937 generator{1};
std::optional<uint32_t> fixedSeed;
} // namespace

void SetFixedSeed(uint32_t seed) {
    fixedSeed = seed;
    generator.seed(seed);
}

void Randomize() {
    // With a fixed seed each call restarts the same sequence.
    if (fixedSeed) {
        generator.seed(*fixedSeed);
        return;
    }
    generator.seed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

float RandomFloat() {
    // 24 random bits give every float in [0, 1) the same chance and never 1.0.
    return static_cast<float>(generator() >> 8) * (1.0f / 16777216.0f);
}

int RandomInt(int n) {
    // Returning early also keeps the remainder below from dividing by zero.
    if (n <= 0) return 0;
    return static_cast<int>(RandomFloat() * static_cast<float>(n)) % n;
}
