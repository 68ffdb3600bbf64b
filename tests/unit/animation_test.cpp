/*
 * Checks the frame timing of animations by feeding UpdateAnim fixed frame times through the shared
 * game state and reading back the arm, leg and head frames. Each test starts from a reset state
 * and fresh animation tables, selects an animation by name, then steps it.
 */
#include "game/GameState.h"
#include "game/player/Animation.h"

#include <gtest/gtest.h>

namespace {

class AnimationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGameState();
        InitAnimations();
    }
    void Step(int frames, float ms) {
        for (int i = 0; i < frames; ++i) {
            game.stepMs = ms;
            UpdateAnim(0);
        }
    }
};

TEST_F(AnimationTest, WalkCycleStepsEvery115Ms) {
    SetAnim(0, "walk");
    Step(2, 100); // 115 - 200 ms: the step is taken at the start of the next frame
    EXPECT_EQ(AnimFrame(0, kLegs), 0);
    Step(1, 100);
    EXPECT_EQ(AnimFrame(0, kLegs), 1);
    EXPECT_EQ(AnimFrame(0, kHead), 0);
}

TEST_F(AnimationTest, BackwardFromFrameZeroWrapsToSeven) {
    SetAnim(0, "walk");
    AnimBackward(0);
    // The first 115 ms use up entry 0, and the second update moves back from it, wrapping to 7.
    Step(2, 115);
    EXPECT_EQ(AnimFrame(0, kLegs), 7);
}

TEST_F(AnimationTest, SpeedZeroHoldsTheEntry) {
    SetAnim(0, "walk");
    // The time runs 65, 15, -35; the fourth update then steps and starts the new entry at a full
    // 115 ms. The overshoot of 35 is not carried over, otherwise 30 would be left.
    Step(4, 50); // stepped once, 65 ms left on the entry
    const int held = AnimFrame(0, kLegs);
    EXPECT_EQ(held, 1);
    SetAnimSpeed(0, 0);
    Step(10, 200);
    EXPECT_EQ(AnimFrame(0, kLegs), held);
}

TEST_F(AnimationTest, SetAnimOfTheCurrentNameKeepsSpeedAndFrame) {
    SetAnim(0, "walk");
    SetAnimSpeed(0, 2.0f);
    Step(3, 60);
    const int frame = AnimFrame(0, kLegs);
    SetAnim(0, "walk");
    EXPECT_FLOAT_EQ(game.animations[0].speed, 2.0f);
    EXPECT_EQ(AnimFrame(0, kLegs), frame);
    SetAnim(0, "stand");
    EXPECT_FLOAT_EQ(game.animations[0].speed, 1.0f);
}

TEST_F(AnimationTest, LongFrameAdvancesOneEntryOnly) {
    SetAnim(0, "walk");
    // 1000 ms would cover more than eight entries, but an update takes at most one step.
    Step(1, 1000);
    Step(1, 1000);
    EXPECT_EQ(AnimFrame(0, kLegs), 1);
}

TEST_F(AnimationTest, PosesAndUnknownNames) {
    struct Case {
        const char* name;
        int arms;
        int legs;
    };
    // The unknown name "fly" gives the same frames as "stand", yet GetAnimName still returns it.
    const Case cases[] = {{"jump", 0, 20}, {"duck", 30, 30}, {"stand", 0, 0}, {"fly", 0, 0}};
    for (const Case& k : cases) {
        SetAnim(0, k.name);
        Step(2, 16);
        EXPECT_EQ(AnimFrame(0, kArms), k.arms) << k.name;
        EXPECT_EQ(AnimFrame(0, kLegs), k.legs) << k.name;
        EXPECT_EQ(GetAnimName(0), k.name);
    }
}

} // namespace
