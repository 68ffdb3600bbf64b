// A profile as the screens show it: whatever a damaged file holds comes back within range.
#include "game/profiles/ProfileLimits.h"

#include <gtest/gtest.h>

namespace {

// Head stays within 0 to 5, the other body parts within 0 to 3, difficulty within 1 to 3 and both
// levels within 0 to 18. Score has only its lower bound of 0 tested here.
TEST(ProfileLimitsTest, ShownProfileClampsEveryFieldTheScreensIndexWith) {
    // The first eight values are stored, the next eight are wanted, in the same order. In
    // levelReached 666 passes only as that exact value: 665 is treated as any level too high and
    // becomes 18.
    const struct {
        int32_t head, torso, arms, legs, difficulty, levelReached, bestLevel, score;
        int32_t wantHead, wantTorso, wantArms, wantLegs, wantDifficulty, wantLevel, wantBest, wantScore;
    } cases[] = {
        {0, 0, 0, 0, 2, 0, 0, 0, /**/ 0, 0, 0, 0, 2, 0, 0, 0},
        {5, 3, 3, 3, 3, 17, 18, 990, /**/ 5, 3, 3, 3, 3, 17, 18, 990},
        {6, 4, 9, 4, 4, 19, 19, -10, /**/ 5, 3, 3, 3, 3, 18, 18, 0},
        {-1, -1, -1, -1, 0, -1, -1, 5, /**/ 0, 0, 0, 0, 1, 0, 0, 5},
        {2, 1, 1, 2, 1, 666, 18, 7, /**/ 2, 1, 1, 2, 1, 666, 18, 7}, // a finished campaign stays finished
        {0, 0, 0, 0, 2, 665, 0, 0, /**/ 0, 0, 0, 0, 2, 18, 0, 0},
    };
    for (const auto& c : cases) {
        Profile stored;
        stored.head = c.head, stored.torso = c.torso, stored.arms = c.arms, stored.legs = c.legs;
        stored.difficulty = c.difficulty, stored.levelReached = c.levelReached,
        stored.bestLevel = c.bestLevel;
        stored.score = c.score;
        // The result is a profile of its own, so the checks below read the clamped values and not
        // the stored ones.
        const Profile shown = ShownProfile(stored);
        EXPECT_EQ(shown.head, c.wantHead);
        EXPECT_EQ(shown.torso, c.wantTorso);
        EXPECT_EQ(shown.arms, c.wantArms);
        EXPECT_EQ(shown.legs, c.wantLegs);
        EXPECT_EQ(shown.difficulty, c.wantDifficulty);
        EXPECT_EQ(shown.levelReached, c.wantLevel);
        EXPECT_EQ(shown.bestLevel, c.wantBest);
        EXPECT_EQ(shown.score, c.wantScore);
    }
}

} // namespace
