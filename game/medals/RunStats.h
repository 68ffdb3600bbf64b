#pragma once
// What a played run of a level adds up to, for its medals: counted as the level is played and started
// anew by every level load.
#include <cstdint>

struct RunStats {
    float playMs = 0;        // real time of the level's played frames until the mission is over
    int32_t shotsFired = 0;  // the player's balls that left the gun, triple-shot ones included
    int32_t shotsHit = 0;    // the player's balls that hit a bot or a practice target
    int32_t damageTaken = 0; // hit points the player lost
};

// The share of the player's balls that hit, in whole percent rounded down; -1 when none was fired.
int32_t AccuracyPercent(const RunStats& run);
