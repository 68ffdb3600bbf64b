/*
 * Works out a run's hit percentage from its counts.
 */
#include "game/medals/RunStats.h"

int32_t AccuracyPercent(const RunStats& run) {
    if (run.shotsFired <= 0) return -1;
    // 64 bits keep the product from overflowing; 10 of 21 gives 47.
    return static_cast<int32_t>(static_cast<int64_t>(run.shotsHit) * 100 / run.shotsFired);
}
