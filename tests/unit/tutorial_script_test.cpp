/*
 * Puts the player at chosen x positions in level 0 and runs the tutorial script frame by frame,
 * then checks which practice targets are up, the countdown, the energy and the win. The script
 * reads the position and raises targets in the session; UpdateTimers after it moves the countdown
 * on. Targets stay up once raised, so the rows of a table build on one another and their order
 * matters.
 */
#include "PlayerTestWorld.h"
#include "game/combat/PracticeTargets.h"
#include "game/shell/TutorialScript.h"

namespace {

class TutorialScriptTest : public PlayerWorld {
  protected:
    // targets() follows both pointers without a check, so the session and its targets must exist
    // before a test body runs.
    void SetUp() override {
        PlayerWorld::SetUp();
        game.currentLevel = 0;
        game.session = std::make_unique<LevelSession>();
        game.session->practiceTargets = std::make_unique<PracticeTargets>();
    }
    PracticeTargets& targets() { return *game.session->practiceTargets; }
    // Frames standing at x: the script, then the timers as at the end of a frame.
    void StandAt(float x, int frames) {
        game.player.x = x;
        for (int i = 0; i < frames; ++i) {
            RunTutorialScript();
            UpdateTimers();
        }
    }
    int Raised() {
        // Slots are numbered from 1 to kSlots inclusive.
        int n = 0;
        for (int k = 1; k <= PracticeTargets::kSlots; ++k)
            n += targets().Slot(k).active ? 1 : 0;
        return n;
    }
};

TEST_F(TutorialScriptTest, TargetsRiseAsTheirThresholdsArePassed) {
    struct Case {
        float x;
        int raised; // targets 1..raised are up, no others
    };
    // The first threshold itself does not count: at 145 nothing is up, at 145.01 target 1 is. Some
    // thresholds raise two targets at once, as 191 does with 4 and 5. The positions must go up
    // from row to row, because walking back lowers nothing.
    const Case cases[] = {{140, 0}, {145, 0}, {145.01f, 1}, {163.5f, 2}, {176.5f, 3}, {190, 3},
                          {191, 5}, {220, 5}, {221, 7},     {258, 7},    {259, 8},    {280, 8}};
    for (const Case& k : cases) {
        StandAt(k.x, 1);
        EXPECT_EQ(Raised(), k.raised) << k.x;
        for (int n = 1; n <= k.raised; ++n)
            EXPECT_TRUE(targets().Slot(n).active) << k.x << " target " << n;
    }
    struct Placed {
        int target, facing;
        float x, y, speed;
    };
    const Placed placed[] = {{1, 1, 161.5f, 12.89f + 1.53f, 2},
                             {2, 1, 173.8f, 1.53f, 2},
                             {4, 1, 198, 1.53f, 4},
                             {6, 0, 219, 1.53f, 4},
                             {8, 1, 268, 1.53f, 4}};
    for (const Placed& p : placed) {
        const PracticeTarget& t = targets().Slot(p.target);
        EXPECT_EQ(t.facing, p.facing) << p.target;
        EXPECT_FLOAT_EQ(t.x, p.x) << p.target;
        EXPECT_FLOAT_EQ(t.y, p.y) << p.target;
        EXPECT_FLOAT_EQ(t.speed, p.speed) << p.target;
    }
}

// The script compares positions instead of waiting for each threshold to be crossed, so a single
// frame at 200 raises everything due up to there.
TEST_F(TutorialScriptTest, WalkingToTwoHundredInOneGoRaisesOneToFive) {
    StandAt(200, 1);
    EXPECT_EQ(Raised(), 5);
    EXPECT_EQ(targets().RisingCount(), 5);
}

TEST_F(TutorialScriptTest, CountdownRaisesTheLastTwoAfterTwoSecondsInTheBand) {
    struct Case {
        float x;
        int frames;
        bool armed;
        bool lastTwoUp;
    };
    // 16 ms frames: two seconds are 125 of them.
    const Case cases[] = {
        {300, 118, true, false},  // 1.9 s
        {306, 1, false, false},   // out: disarmed
        {302, 118, true, false},  // back: the two seconds start again
        {294.1f, 1, true, false}, // anywhere under the hint
        {305.9f, 9, true, true},
    };
    for (const Case& k : cases) {
        StandAt(k.x, k.frames);
        EXPECT_EQ(game.carriedOver.tutorialCountdownArmed, k.armed) << k.x;
        EXPECT_EQ(targets().Slot(9).active && targets().Slot(10).active, k.lastTwoUp) << k.x;
    }
    // The last two stand 8.5 to either side of 300, with opposite facings.
    EXPECT_EQ(targets().Slot(9).facing, 0);
    EXPECT_FLOAT_EQ(targets().Slot(9).x, 291.5f);
    EXPECT_EQ(targets().Slot(10).facing, 1);
    EXPECT_FLOAT_EQ(targets().Slot(10).x, 308.5f);
}

TEST_F(TutorialScriptTest, EnergyOnlyInsideItsBand) {
    struct Case {
        float x;
        float gain;
    };
    // Both edges, 287 and 293, lie outside the band. Inside it one 16 ms frame gives 1.6, that is
    // 0.1 per millisecond.
    const Case cases[] = {{287, 0}, {287.5f, 1.6f}, {292.9f, 1.6f}, {293, 0}};
    for (const Case& k : cases) {
        game.player.bulletTimeEnergy = 0;
        StandAt(k.x, 1);
        EXPECT_FLOAT_EQ(game.player.bulletTimeEnergy, k.gain) << k.x;
    }
}

TEST_F(TutorialScriptTest, BothLastTargetsDownWinTheMissionOnce) {
    // 130 frames are 2080 ms, enough to bring up targets 9 and 10.
    StandAt(300, 130);
    ASSERT_TRUE(targets().Slot(9).active);
    // Set away from 1 so that the ending's return to normal speed can be seen.
    game.player.slowMotion = 4;
    targets().HitDummy(9);
    StandAt(300, 1);
    EXPECT_FALSE(game.missionOver);
    targets().HitDummy(10);
    StandAt(300, 1);
    EXPECT_TRUE(game.missionOver);
    EXPECT_EQ(game.medalAward.level, 0); // the tutorial's win is measured for medals like any other
    EXPECT_EQ(game.player.slowMotion, 1);
    game.player.slowMotion = 3; // a second pass must not run the ending again
    StandAt(300, 1);
    EXPECT_EQ(game.player.slowMotion, 3);
}

} // namespace
