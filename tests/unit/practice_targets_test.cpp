/*
 * Follows practice dummies through their life: raised at a given speed, standing, hit, falling,
 * and down for good. Progress is kept per slot in raise and fall, both between 0 and 1, and
 * UpdateDummies moves them on by game.stepMs, so slow motion slows the dummies too. A test raises
 * a slot, runs frames of a chosen length and reads the slot or the counts.
 */
#include "PlayerTestWorld.h"
#include "game/combat/PracticeTargets.h"

namespace {

class PracticeTargetsTest : public PlayerWorld {
  protected:
    // Frames of game time of the given length.
    void Run(int frames, float stepMs) {
        game.stepMs = stepMs;
        for (int i = 0; i < frames; ++i)
            targets.UpdateDummies();
    }
    PracticeTargets targets;
};

TEST_F(PracticeTargetsTest, RisesBySpeedInGameTime) {
    struct Case {
        float speed, stepMs;
        int framesToUp; // frames until raise reaches 1
    };
    // Speed 4 is up after 0.25 s of game time; bullet time (a quarter of the step) takes four times the
    // frames. Steps of 1/64 s keep the sums exact.
    const Case cases[] = {{4, 15.625f, 16}, {4, 3.90625f, 64}, {2, 15.625f, 32}, {3, 15.625f, 22}};
    for (const Case& k : cases) {
        // Each case needs its own targets, since slot 1 would still be standing from the case
        // before.
        PracticeTargets t;
        t.RaiseDummy(1, 1, 100, 5, k.speed);
        EXPECT_TRUE(t.Slot(1).raising);
        EXPECT_EQ(t.RisingCount(), 1);
        game.stepMs = k.stepMs;
        int frames = 0;
        while (t.Slot(1).raising && frames < 1000) {
            t.UpdateDummies();
            ++frames;
        }
        // Speed 3 adds 0.046875 a frame: 21 frames reach 0.984, and the 22nd would pass 1, so
        // raise is held at exactly 1.
        EXPECT_EQ(frames, k.framesToUp) << k.speed << " at " << k.stepMs;
        EXPECT_EQ(t.Slot(1).raise, 1);
        EXPECT_EQ(t.StandingCount(), 1);
    }
}

TEST_F(PracticeTargetsTest, HeightFromTheGroundOrAsGiven) {
    struct Case {
        float y, expected;
    };
    const Case cases[] = {{12.89f, 12.89f + 1.53f}, {0, 1.53f}, {-2, -2 + 1.53f}};
    int n = 0;
    for (const Case& k : cases) {
        // Counting up first makes 1 the first slot and gives each case an unused one.
        targets.RaiseDummy(++n, 0, 100, k.y, 2);
        EXPECT_FLOAT_EQ(targets.Slot(n).y, k.expected) << k.y;
        EXPECT_FLOAT_EQ(targets.Slot(n).z, 25.01f);
        EXPECT_FLOAT_EQ(targets.Slot(n).height, 1.35f);
    }
}

TEST_F(PracticeTargetsTest, HitFallsForItsRaiseAndIsNeverRaisedAgain) {
    targets.RaiseDummy(1, 1, 100, 5, 4);
    // 0.3 s at speed 4 is more than the 0.25 s needed, so the dummy stands fully up when hit.
    Run(30, 10);
    targets.HitDummy(1);
    EXPECT_TRUE(targets.Slot(1).down);
    EXPECT_TRUE(targets.Slot(1).falling);
    EXPECT_EQ(targets.Slot(1).fall, 1);
    Run(50, 10); // half a second: half faded
    EXPECT_NEAR(targets.Slot(1).fall, 0.5f, 1e-4f);
    // The fade takes one second, or 100 frames; the extra frame absorbs the rounding of the sums.
    Run(51, 10);
    EXPECT_EQ(targets.Slot(1).fall, 0);
    EXPECT_FALSE(targets.Slot(1).falling);
    EXPECT_EQ(targets.DownCount(), 1);
    targets.RaiseDummy(1, 0, 200, 5, 4); // down: asking again does nothing
    EXPECT_FLOAT_EQ(targets.Slot(1).x, 100);
    EXPECT_TRUE(targets.Slot(1).down);
    EXPECT_FALSE(targets.Slot(1).raising);
}

TEST_F(PracticeTargetsTest, AHitWhileRisingFallsFromWhereItWas) {
    targets.RaiseDummy(1, 1, 100, 5, 2);
    Run(10, 10); // 0.2 up
    targets.HitDummy(1);
    EXPECT_NEAR(targets.Slot(1).fall, 0.2f, 1e-4f);
    EXPECT_FALSE(targets.Slot(1).raising);
    Run(21, 10);
    EXPECT_EQ(targets.Slot(1).fall, 0);
}

TEST_F(PracticeTargetsTest, NumbersOutsideTheSlotsAreIgnored) {
    // Slots are numbered from 1 to kSlots, so 0 is outside and kSlots itself is the last valid
    // number, as the raise after the loop shows.
    for (int n : {0, -1, PracticeTargets::kSlots + 1, 1 << 30}) {
        targets.RaiseDummy(n, 1, 100, 5, 2);
        targets.HitDummy(n);
    }
    EXPECT_EQ(targets.RisingCount() + targets.StandingCount() + targets.DownCount(), 0);
    targets.RaiseDummy(PracticeTargets::kSlots, 1, 100, 5, 2);
    EXPECT_EQ(targets.RisingCount(), 1);
}

} // namespace
