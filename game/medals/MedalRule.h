#pragma once
// The medals a run earns against a level's thresholds, and how the best ever is kept.
#include "game/medals/RunStats.h"

#include <cstdint>

enum class Medal : uint8_t { None = 0, Silver = 1, Gold = 2 };

// Silver and gold are earned in each of these; bronze only for finishing.
enum MedalCategory : int { kTimeMedal = 0, kAccuracyMedal = 1, kDamageMedal = 2, kMedalCategories = 3 };

struct LevelMedals {
    bool finished = false; // bronze
    Medal medal[kMedalCategories] = {};
    bool operator==(const LevelMedals&) const = default;
};

// A level's bars: a run at a bar earns it. Time in ms at most, accuracy in percent at least, damage in hit
// points at most.
struct MedalThresholds {
    float silverMs, goldMs;
    int32_t silverAccuracy, goldAccuracy;
    int32_t silverDamage, goldDamage;
};

// Nothing for an unfinished run; no accuracy medal without a ball fired.
LevelMedals MedalsForRun(const RunStats& run, bool finished, const MedalThresholds& bars);
// Each medal the better of the two: a worse run never takes away what was earned.
LevelMedals BetterMedals(const LevelMedals& kept, const LevelMedals& run);
// What `now` has that `before` had not (bronze, or a category's medal that is higher).
LevelMedals NewMedals(const LevelMedals& before, const LevelMedals& now);
