/*
 * Derives a house's fade from the player's distance along x, and takes the same value to decide
 * whether he is inside.
 */
#include "game/world/Buildings.h"

#include "game/world/LevelTables.h"

#include <cmath>

namespace {
constexpr float kFadeWidth = 3;      // beyond the house's side
constexpr float kInsideBelow = 0.3f; // faded further than this: he is inside
} // namespace

std::optional<float> HouseFade(const LevelObject& house, float x) {
    const float d = std::fabs(x - house.x);
    const float h = house.scale / 2;
    if (!(h + kFadeWidth > d)) return std::nullopt;
    // With scale 10, h is 5: distance 6.5 gives 0.5, and distance 4 gives -0.33, raised to 0.
    const float a = (d - h) / kFadeWidth;
    return a < 0 ? 0 : a;
}

bool InsideBuilding(const LevelTables& tables, float x) {
    for (int k = 1; k <= tables.objectCount; ++k) {
        const LevelObject& o = tables.Object(k);
        // Objects without this mark never count as houses.
        if (o.fadeNear != 1) continue;
        const std::optional<float> fade = HouseFade(o, x);
        if (fade && *fade < kInsideBelow) return true;
    }
    return false;
}
