#include "PlayerTestWorld.h"

#include "game/player/Collision.h"

namespace {

class CollisionTest : public PlayerWorld {
  protected:
    // The player moved from oldx/oldy to x/y this frame.
    static void Move(float oldx, float oldy, float x, float y) {
        p.oldx = oldx;
        p.oldy = oldy;
        p.x = x;
        p.y = y;
        Obsluga_Kolizji();
    }
};

TEST_F(CollisionTest, WalkingIntoASolidBoxStopsShortOfIt) {
    AddBox(102, 104, 0, 3);
    p.speed = 3;
    SetAnimSpeed(0, 2);
    Move(101.5f, p.feet, 101.6f, p.feet); // within the 0.45 margin of the box's left side
    EXPECT_TRUE(col_x);
    EXPECT_FALSE(col_y);
    EXPECT_EQ(p.speed, 0);
    EXPECT_EQ(p.x, 101.5f);
    EXPECT_EQ(animTable[0].speed, 0);
}

TEST_F(CollisionTest, JumpingIntoASolidUndersideStartsTheFall) {
    AddBox(98, 102, 4, 5);
    p.vspeed = 2;
    const float below = 4 - p.top + 0.15f; // the head 0.05 past the 0.1 allowance
    Move(100, below - 0.2f, 100, below);
    EXPECT_TRUE(col_y);
    EXPECT_FLOAT_EQ(p.vspeed, -0.1f);
    EXPECT_FLOAT_EQ(p.y, below - 0.2f);
}

TEST_F(CollisionTest, PlatformIsPassedFromBelowAndStoodOnFromAbove) {
    AddBox(98, 102, 4, 5, true, 3);
    Move(100, 3, 100, 3.5f); // body inside the platform
    EXPECT_FALSE(col_x || col_y);
    EXPECT_EQ(p.boxfloor, 0);
    Move(100, 6, 100, 5 + p.feet - 0.05f); // soles just under the top, within the 0.1 allowance
    EXPECT_EQ(p.boxfloor, 5);
    EXPECT_EQ(p.surface, 3);
}

TEST_F(CollisionTest, FloorIsTheHighestTopAndTheLastMaterial) {
    AddBox(98, 102, 0, 3, false, 1);
    AddBox(99, 101, 0, 2, false, 2);
    Move(100, 3 + p.feet, 100, 3 + p.feet);
    EXPECT_EQ(p.boxfloor, 3);
    EXPECT_EQ(p.surface, 2);
}

TEST_F(CollisionTest, OnlyBoxesNearTheCameraCount) {
    struct Case {
        float cameraAway;
        bool platform;
        bool floor;
    };
    const Case cases[] = {
        {12.7f, false, true}, {12.9f, false, false}, {12.9f, true, true}, {16.9f, true, false}};
    for (const Case& k : cases) {
        SetUp();
        AddBox(98, 102, 0, 3, k.platform);
        c.x = 100 + k.cameraAway;
        Move(100, 3 + p.feet, 100, 3 + p.feet);
        EXPECT_EQ(p.boxfloor != 0, k.floor) << k.cameraAway << " " << k.platform;
    }
}

TEST_F(CollisionTest, PickupsWithinReachAreOffered) {
    Tgoodies goodies;
    Goodies = &goodies;
    p.life = 5;
    goodies.AddGoodie(3, 102.5f, p.feet); // exactly 2.5 away: out of reach
    goodies.AddGoodie(3, 97.6f, p.feet);
    Move(100, p.feet, 100, p.feet);
    EXPECT_TRUE(goodies.Slot(1).active);
    EXPECT_FALSE(goodies.Slot(2).active);
    EXPECT_EQ(p.life, 6);
}

} // namespace
