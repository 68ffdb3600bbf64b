/*
 * Checks how a profile moves through the campaign after a won or a lost level, and that the
 * outcome is stored on disk. The tests edit entries of the shared game.profiles in place, run one
 * campaign step on them, then call LoadProfiles again to tell a saved result from one that changed
 * only in memory.
 */
#include "TestGameDir.h"
#include "game/profiles/CampaignProgress.h"
#include "game/profiles/PaintColors.h"
#include "game/profiles/Profiles.h"

#include <gtest/gtest.h>

namespace {

class GameStatesTest : public ::testing::Test {
  protected:
    // The dir member is constructed before SetUp runs, so the test directory is in place when the
    // profiles are read.
    void SetUp() override { LoadProfiles(); }
    TestGameDir dir;
};

TEST_F(GameStatesTest, CampaignAdvance) {
    struct Case {
        int32_t levelReached, bestLevel;
        int32_t nextState, newReached, newBest;
    };
    // A win adds one to levelReached and never lowers bestLevel: 5 and 3 become 6 and 5, while 5
    // and 7 keep the 7. Winning at 17 ends the campaign instead.
    const Case cases[] = {
        {5, 3, StateMissionBriefing, 6, 5},
        {5, 7, StateMissionBriefing, 6, 7},
        {17, 16, StateGameEnd, kCampaignFinished, 18},
        {0, 0, StateMissionBriefing, 1, 0},
    };
    for (const Case& k : cases) {
        Profile& prof = game.profiles[0];
        prof.levelReached = k.levelReached;
        prof.bestLevel = k.bestLevel;
        EXPECT_EQ(AdvanceCampaign(prof), k.nextState) << k.levelReached;
        EXPECT_EQ(prof.levelReached, k.newReached);
        EXPECT_EQ(prof.bestLevel, k.newBest);
        // The result reached the file.
        game.profiles[0] = Profile{};
        // The profile was blanked just before, so the level compared next can only come from the
        // file.
        LoadProfiles();
        EXPECT_EQ(game.profiles[0].levelReached, k.newReached);
    }
}

TEST_F(GameStatesTest, RetryWithLivesLeftTouchesNothing) {
    Profile& prof = game.profiles[1];
    prof.lives = 2;
    prof.levelReached = 9;
    prof.score = 340;
    EXPECT_TRUE(RetryOrGameOver(prof));
    EXPECT_EQ(prof.lives, 2);
    EXPECT_EQ(prof.levelReached, 9);
    EXPECT_EQ(prof.score, 340);
}

TEST_F(GameStatesTest, GameOverRestartsTheCampaignButKeepsBestLevel) {
    Profile& prof = game.profiles[1];
    prof.lives = 0;
    prof.levelReached = 9;
    prof.score = 340;
    prof.bestLevel = 12;
    EXPECT_FALSE(RetryOrGameOver(prof));
    EXPECT_EQ(prof.lives, 5);
    EXPECT_EQ(prof.levelReached, 0);
    EXPECT_EQ(prof.score, 0);
    EXPECT_EQ(prof.bestLevel, 12);
    // The reload replaces what prof refers to, so this last check reads the saved lives.
    LoadProfiles();
    EXPECT_EQ(game.profiles[1].lives, 5);
}

} // namespace
