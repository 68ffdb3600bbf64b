/*
 * Starts a level by clearing the mission flags and rebuilding the player at the start position
 * from the current profile, and keeps a flag that tells whether a level is loaded.
 */
#include "game/LevelLoading.h"

#include "game/Animation.h"
#include "game/Profiles.h"
#include "game/TypeDeclar.h"

namespace {
bool levelLoaded = false;

int32_t LifeForDifficulty(int32_t difficulty, int32_t current) {
    switch (difficulty) {
    case 0:
    case 1:
        return 8;
    case 2:
        return 5;
    case 3:
        return 3;
    default:
        return current; // other values leave the hit points as they are
    }
}
} // namespace

bool LoadLevelTex(int) {
    return true;
}

void UnLoadLevelTex(int) {}

bool LoadLevel(int n) {
    currentLevel = n;
    missionOver = false;
    ctfFlagTaken = false;
    const TProfile& prof = ProfileTable[CurrentProfile];
    // Worked out before the player is reset, because a difficulty outside 0 to 3 keeps the current
    // hit points: with 6 left, difficulty 2 gives 5 but difficulty 7 keeps 6.
    const int32_t life = LifeForDifficulty(prof.difficulty, p.life);
    p = TPlayer{};
    p.x = start_x;
    p.y = start_y;
    p.feet = playerSize * 0.49f;
    p.life = life;
    p.lives = prof.lives;
    SetAnim(0, "walk");
    levelLoaded = true;
    return true;
}

void UnLoadLevel() {
    levelLoaded = false;
    levelMusicName.clear();
}

bool LevelLoaded() {
    return levelLoaded;
}
