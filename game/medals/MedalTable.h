#pragma once
// Every level's silver and gold bars (levels 0..kMedalLevels-1; 0 is the tutorial).
#include "game/medals/MedalRule.h"

constexpr int kMedalLevels = 19;

// The level's bars; null for a level without medals.
const MedalThresholds* MedalThresholdsFor(int32_t level);
