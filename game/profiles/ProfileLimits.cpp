/*
 * Makes display copies of profiles with their fields forced into range, leaving the stored profile
 * untouched.
 */
#include "game/profiles/ProfileLimits.h"

#include <algorithm>

Profile ShownProfile(const Profile& stored) {
    Profile p = stored;
    p.head = std::clamp(p.head, 0, kMaxHeadStyle);
    p.torso = std::clamp(p.torso, 0, kMaxBodyStyle);
    p.arms = std::clamp(p.arms, 0, kMaxBodyStyle);
    p.legs = std::clamp(p.legs, 0, kMaxBodyStyle);
    p.difficulty = std::clamp(p.difficulty, kMinDifficulty, kMaxDifficulty);
    // kCampaignFinished (666) lies above kLastLevel, so clamping it would turn a finished campaign
    // into level 18.
    if (p.levelReached != kCampaignFinished) p.levelReached = CampaignLevel(p);
    p.bestLevel = std::clamp(p.bestLevel, 0, kLastLevel);
    p.score = std::max(p.score, 0);
    return p;
}

int32_t CampaignLevel(const Profile& stored) {
    return std::clamp(stored.levelReached, 0, kLastLevel);
}
