#include "game/profiles/ProfileRanges.h"

#include "game/profiles/PaintColors.h"
#include "game/profiles/Profiles.h"
#include "game/profiles/Score.h"
#include "gamedata/SoldierLayout.h"

#include <algorithm>

namespace {

namespace soldier = gamedata::soldier;

constexpr int32_t kLastCampaignLevel = 17;
constexpr int32_t kBrowsableLevels = 18;
constexpr int32_t kMostLives = 5;

template <typename Field>
void Clamp(const char* name, Field& value, int64_t lo, int64_t hi, std::vector<std::string>& changes) {
    const int64_t was = static_cast<int64_t>(value);
    const int64_t now = std::clamp(was, lo, hi);
    if (now == was) return;
    value = static_cast<Field>(now);
    changes.push_back(std::string(name) + " " + std::to_string(was) + " -> " + std::to_string(now));
}

} // namespace

std::vector<std::string> ClampProfileFields(Profile& profile) {
    std::vector<std::string> changes;
    Clamp("head", profile.head, 0, soldier::kPlayerHeadStyles - 1, changes);
    Clamp("arms", profile.arms, 0, soldier::kPlayerTorsoStyles - 1, changes);
    Clamp("torso", profile.torso, 0, soldier::kPlayerTorsoStyles - 1, changes);
    Clamp("legs", profile.legs, 0, soldier::kLegStyles - 1, changes);
    Clamp("created", profile.created, 0, 1, changes);
    // Outside 1..3 a level would start the player without hit points (0 plays as 1 anyway).
    Clamp("difficulty", profile.difficulty, 1, 3, changes);
    // 0 is the campaign's own "no life left": the next failure ends it in game over.
    Clamp("lives", profile.lives, 0, kMostLives, changes);
    if (profile.levelReached != kCampaignFinished)
        Clamp("levelReached", profile.levelReached, 0, kLastCampaignLevel, changes);
    Clamp("bestLevel", profile.bestLevel, 0, kBrowsableLevels, changes);
    // Near the int32 limit the next hit would wrap the score round to a negative one.
    Clamp("score", profile.score, 0, kMaxScore, changes);
    if (std::find(std::begin(kPaintColors), std::end(kPaintColors), profile.paintColor) ==
        std::end(kPaintColors)) {
        changes.push_back("paintColor " + std::to_string(profile.paintColor) + " -> " +
                          std::to_string(kPaintColors[0]));
        profile.paintColor = kPaintColors[0];
    }
    return changes;
}
