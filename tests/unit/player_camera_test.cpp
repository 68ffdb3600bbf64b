#include "PlayerTestWorld.h"

#include "game/player/CameraFollow.h"

namespace {

class CameraTest : public PlayerWorld {
  protected:
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            FollowCamera();
    }
};

TEST_F(CameraTest, SettlesHalfTheAimAheadAtItsNearestDepth) {
    game.aim.offsetX = 18;
    Frames(400);
    EXPECT_NEAR(game.camera.x, game.player.x + 9, 0.01f);
    EXPECT_NEAR(game.camera.z, 0, 0.01f);
    EXPECT_NEAR(game.camera.y, 2.1f, 0.01f); // flat ground at 0, standing
}

TEST_F(CameraTest, LargeLagBacksAwayToTheFarthestDepth) {
    game.aim.offsetX = -18;
    game.camera.x = game.player.x + 9;
    FollowCamera();
    EXPECT_EQ(game.camera.z, -7.8f);
    EXPECT_FLOAT_EQ(game.camera.lagX, -18);
    EXPECT_LT(game.camera.x, game.player.x + 9);
}

TEST_F(CameraTest, SlowMotionKeepsTheCameraNear) {
    game.aim.offsetX = -18;
    game.camera.x = game.player.x + 9;
    game.player.slowMotion = 2;
    FollowCamera();
    EXPECT_EQ(game.camera.z, 0);
}

TEST_F(CameraTest, WaterSurfaceHoldsTheCameraUp) {
    game.level.waterHeight = 5;
    game.player.aboveGround = 0.6f;
    FollowCamera();
    EXPECT_FLOAT_EQ(game.camera.targetY, 0.1f + 5 + 2.1f);
}

TEST_F(CameraTest, FrozenWhileDyingOrAfterAWonMission) {
    game.aim.offsetX = 18;
    for (int which = 0; which < 2; ++which) {
        game.player.dead = which == 0;
        game.missionOver = which == 1;
        const CameraRecord before = game.camera;
        PlayerControls();
        EXPECT_EQ(game.camera.x, before.x);
        EXPECT_EQ(game.camera.y, before.y);
        EXPECT_EQ(game.camera.z, before.z);
    }
}

} // namespace
