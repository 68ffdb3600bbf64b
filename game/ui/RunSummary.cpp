#include "game/ui/RunSummary.h"

#include "game/GameState.h"
#include "game/medals/MedalTable.h"
#include "game/ui/MedalRow.h"
#include "game/ui/menu/MenuKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Reference pixels: the marks of new medals stay below the title at its largest (its words end at 62 % of
// the height), the figures above the bottom fifth.
constexpr float kRowY = 700;
} // namespace

void DrawRunSummary(float alpha) {
    const MedalAward& award = game.medalAward;
    if (alpha <= 0 || award.level != game.currentLevel || !MedalThresholdsFor(award.level)) return;
    const RunStats& run = award.run;
    const int seconds = static_cast<int>(std::clamp(std::lround(run.playMs / 1000), 0L, 999L * 60));
    const int32_t accuracy = AccuracyPercent(run);
    char time[16], hits[16], damage[24];
    FormatMinutesSeconds(seconds, time, sizeof time);
    if (accuracy >= 0)
        std::snprintf(hits, sizeof hits, "%d%%", static_cast<int>(accuracy));
    else
        std::snprintf(hits, sizeof hits, "-");
    std::snprintf(damage, sizeof damage, "%d", static_cast<int>(run.damageTaken));
    const char* const figures[] = {"", time, hits, damage};
    const MenuLayout l = CurrentLayout();
    DrawMedalRow(award.earned, {.cx = l.left + l.w / 2, .cy = l.top + kRowY / l.s, .s = l.s, .alpha = alpha},
                 &award.fresh, figures);
}
