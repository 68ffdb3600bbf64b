/*
 * Grades a run per category and merges or compares two sets of medals. The comparisons need
 * Medal's values to rise from None through Silver to Gold.
 */
#include "game/medals/MedalRule.h"

#include <algorithm>

namespace {

// Meeting a bar exactly earns it: with gold 60000 and silver 90000, 60000 gives Gold and 90000
// Silver.
Medal AtMost(float value, float silver, float gold) {
    return value <= gold ? Medal::Gold : value <= silver ? Medal::Silver : Medal::None;
}

Medal AtLeast(int32_t value, int32_t silver, int32_t gold) {
    return value >= gold ? Medal::Gold : value >= silver ? Medal::Silver : Medal::None;
}

} // namespace

LevelMedals MedalsForRun(const RunStats& run, bool finished, const MedalThresholds& bars) {
    LevelMedals m;
    // Leaving early would otherwise earn medals for a short time and little damage.
    if (!finished) return m;
    m.finished = true;
    m.medal[kTimeMedal] = AtMost(run.playMs, bars.silverMs, bars.goldMs);
    const int32_t accuracy = AccuracyPercent(run);
    // A negative accuracy is not graded, and its medal keeps the initial value.
    if (accuracy >= 0) m.medal[kAccuracyMedal] = AtLeast(accuracy, bars.silverAccuracy, bars.goldAccuracy);
    m.medal[kDamageMedal] = AtMost(static_cast<float>(run.damageTaken), static_cast<float>(bars.silverDamage),
                                   static_cast<float>(bars.goldDamage));
    return m;
}

LevelMedals BetterMedals(const LevelMedals& kept, const LevelMedals& run) {
    LevelMedals m;
    m.finished = kept.finished || run.finished;
    for (int c = 0; c < kMedalCategories; ++c)
        m.medal[c] = std::max(kept.medal[c], run.medal[c]);
    return m;
}

// before must be the set from before the run was merged in, or nothing would count as higher.
// Silver to Gold reports Gold.
LevelMedals NewMedals(const LevelMedals& before, const LevelMedals& now) {
    LevelMedals m;
    m.finished = now.finished && !before.finished;
    for (int c = 0; c < kMedalCategories; ++c)
        m.medal[c] = now.medal[c] > before.medal[c] ? now.medal[c] : Medal::None;
    return m;
}
