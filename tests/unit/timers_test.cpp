/*
 * Starts named timers for a character, lets frames pass and reads the timers back. Time moves only
 * through UpdateTimers, which advances them by game.stepMs, so a test chooses the frame length and
 * the slow motion itself. The timers live in the global game, which is reset before each test.
 */
#include "game/GameState.h"
#include "game/player/Timers.h"

#include <gtest/gtest.h>

namespace {

class StatusTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetGameState(); }
    // Runs frames of `realMs` each under the given slow-motion factor.
    void RunFrames(int frames, float realMs, float slowmo) {
        for (int i = 0; i < frames; ++i) {
            game.stepMs = realMs / slowmo;
            UpdateTimers();
        }
    }
};

TEST_F(StatusTest, NeverStartedTimerReadsEmpty) {
    const Timer t = GetTimer(0, "shoot");
    EXPECT_EQ(t.time, 0);
    EXPECT_EQ(t.elapsed, 0);
    EXPECT_EQ(t.name, "");
    EXPECT_FALSE(t.active);
}

TEST_F(StatusTest, ZeroStartIsActiveUntilTheFrameEnds) {
    StartTimer(3, "bulletduck", 0);
    // A copy taken at this moment; it has to be read again after the frame to see the change.
    Timer t = GetTimer(3, "bulletduck");
    EXPECT_EQ(t.time, 0);
    EXPECT_TRUE(t.active);
    RunFrames(1, 16, 1);
    t = GetTimer(3, "bulletduck");
    EXPECT_FALSE(t.active);
    EXPECT_EQ(t.time, 0);
    EXPECT_FLOAT_EQ(t.elapsed, 0.016f); // the last frame still counts
}

TEST_F(StatusTest, SlowMotionStretchesRealTime) {
    StartTimer(0, "godmode_counter", 2.0f);
    // 499 * 16 / 4 = 1996 ms of game time, just short of the 2 s. Two more frames make it 2004 ms.
    RunFrames(499, 16, 4); // 7.984 s of real time
    EXPECT_TRUE(GetTimer(0, "godmode_counter").active);
    RunFrames(2, 16, 4);
    EXPECT_FALSE(GetTimer(0, "godmode_counter").active);
    EXPECT_EQ(GetTimer(0, "godmode_counter").time, 0);
}

// Both names lead to one slot per character, so the later start replaces time and name, and asking
// for walk returns the afterjump.
TEST_F(StatusTest, WalkAndAfterjumpShareOneTimer) {
    StartTimer(5, "walk", 1.0f);
    StartTimer(5, "afterjump", 0.3f);
    const Timer t = GetTimer(5, "walk");
    EXPECT_FLOAT_EQ(t.time, 0.3f);
    EXPECT_EQ(t.name, "afterjump");
}

TEST_F(StatusTest, RestartKeepsOnlyTheSecondStart) {
    StartTimer(0, "powerup4counter", 10.0f);
    RunFrames(10, 100, 1);
    EXPECT_NEAR(GetTimer(0, "powerup4counter").elapsed, 1.0f, 1e-4);
    StartTimer(0, "powerup4counter", 10.0f);
    const Timer t = GetTimer(0, "powerup4counter");
    EXPECT_FLOAT_EQ(t.time, 10.0f);
    EXPECT_EQ(t.elapsed, 0);
}

TEST_F(StatusTest, StoppedTimerKeepsElapsedAndName) {
    StartTimer(7, "kill", 0.05f);
    // The 50 ms run out in the third frame, at 60 ms; the fourth adds nothing to elapsed.
    RunFrames(4, 20, 1);
    const Timer t = GetTimer(7, "kill");
    EXPECT_FALSE(t.active);
    EXPECT_EQ(t.name, "kill");
    EXPECT_NEAR(t.elapsed, 0.06f, 1e-5);
}

TEST_F(StatusTest, UnknownNamesAndCharactersAreIgnored) {
    StartTimer(0, "no_such_timer", 5);
    StartTimer(101, "shoot", 5);
    StartTimer(-1, "shoot", 5);
    EXPECT_FALSE(GetTimer(0, "no_such_timer").active);
    // Shows that the starts for characters 101 and -1 did not end up in character 0's slot.
    EXPECT_FALSE(GetTimer(0, "shoot").active);
    EXPECT_EQ(TimerSlot("Shoot"), -1); // names are case-sensitive
}

} // namespace
