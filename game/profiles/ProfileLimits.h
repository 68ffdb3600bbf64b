#pragma once
// The ranges the character screen keeps a profile in, and a profile as the screens show it: a damaged
// file may hold anything, but nothing it holds may index past the images or the level tables.
#include "game/profiles/Profiles.h"

#include <cstdint>

constexpr int32_t kMaxHeadStyle = 5;
constexpr int32_t kMaxBodyStyle = 3; // torso, arms and legs
constexpr int32_t kMinDifficulty = 1, kMaxDifficulty = 3;
constexpr int32_t kLastLevel = 18; // the free-play bonus level after the campaign's 0..17

// A copy with every field the screens use clamped to its range (a finished campaign stays 666).
Profile ShownProfile(const Profile& stored);
// The campaign level the profile plays next, within the levels that exist.
int32_t CampaignLevel(const Profile& stored);
