#include "PlayerTestWorld.h"

#include "game/player/CameraFollow.h"

namespace {

class CameraTest : public PlayerWorld {
  protected:
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Obsluga_Kamery();
    }
};

TEST_F(CameraTest, SettlesHalfTheAimAheadAtItsNearestDepth) {
    aimx = 18;
    Frames(400);
    EXPECT_NEAR(c.x, p.x + 9, 0.01f);
    EXPECT_NEAR(c.z, 0, 0.01f);
    EXPECT_NEAR(c.y, 2.1f, 0.01f); // flat ground at 0, standing
}

TEST_F(CameraTest, LargeLagBacksAwayToTheFarthestDepth) {
    aimx = -18;
    c.x = p.x + 9;
    Obsluga_Kamery();
    EXPECT_EQ(c.z, -7.8f);
    EXPECT_FLOAT_EQ(c.dx, -18);
    EXPECT_LT(c.x, p.x + 9);
}

TEST_F(CameraTest, SlowMotionKeepsTheCameraNear) {
    aimx = -18;
    c.x = p.x + 9;
    p.slowmo = 2;
    Obsluga_Kamery();
    EXPECT_EQ(c.z, 0);
}

TEST_F(CameraTest, WaterSurfaceHoldsTheCameraUp) {
    water_height = 5;
    p.aboveground = 0.6f;
    Obsluga_Kamery();
    EXPECT_FLOAT_EQ(c.ty, 0.1f + 5 + 2.1f);
}

TEST_F(CameraTest, FrozenWhileDyingOrAfterAWonMission) {
    aimx = 18;
    for (int which = 0; which < 2; ++which) {
        p.dead = which == 0;
        missionOver = which == 1;
        const TCameraRecord before = c;
        PlayerControls();
        EXPECT_EQ(c.x, before.x);
        EXPECT_EQ(c.y, before.y);
        EXPECT_EQ(c.z, before.z);
    }
}

} // namespace
