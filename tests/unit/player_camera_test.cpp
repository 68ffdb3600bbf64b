/*
 * Sets the aim and the player by hand, runs the camera step and reads the camera record. Most
 * tests call FollowCamera directly; the freeze and the turning are checked through the calls
 * PlayerControls and UpdatePlayer.
 */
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
    // The camera closes in over many frames, so the test waits for it to settle at half of 18,
    // which is 9.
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
    // The camera starts 9 to the right and its goal is 9 to the left, hence a lag of -18. The
    // depth jumps to its limit in this single frame, while x has only begun to move.
    EXPECT_FLOAT_EQ(game.camera.lagX, -18);
    EXPECT_LT(game.camera.x, game.player.x + 9);
}

TEST_F(CameraTest, SlowMotionKeepsTheCameraNear) {
    // The same lag as in the test before, so slow motion alone accounts for the depth staying at
    // 0.
    game.aim.offsetX = -18;
    game.camera.x = game.player.x + 9;
    game.player.slowMotion = 2;
    FollowCamera();
    EXPECT_EQ(game.camera.z, 0);
}

TEST_F(CameraTest, WaterSurfaceHoldsTheCameraUp) {
    game.session = std::make_unique<LevelSession>(); // no landscape: flat ground at 0
    game.session->info.waterHeight = 5;
    game.player.aboveGround = 0.6f;
    FollowCamera();
    EXPECT_FLOAT_EQ(game.camera.targetY, 0.1f + 5 + 2.1f);
}

TEST_F(CameraTest, FrozenWhileDyingOrAfterAWonMission) {
    // An aim this far ahead would move a camera that was not frozen.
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

TEST_F(CameraTest, AimingBehindHimTurnsHimWhereverTheCursorIs) {
    struct Case {
        int dir;
        float ahead, up; // the cursor's offset along his facing and above the camera height
        int dirAfter;
    };
    // Only the sign of ahead decides: each negative row turns him, whatever the height of the
    // cursor.
    const Case cases[] = {
        {0, 5, 3, 0}, {0, 5, -3, 0}, {0, -5, 3, 1}, {0, -5, -3, 1}, {0, -18, 0, 1},
        {1, 5, 3, 1}, {1, 5, -3, 1}, {1, -5, 3, 0}, {1, -5, -3, 0}, {1, -18, 0, 0},
    };
    for (const Case& k : cases) {
        SetUp();
        game.player.dir = game.player.oldDir = k.dir;
        // Facing 1 is mirrored, so 5 behind him becomes an offset of +5.
        game.aim.offsetX = k.dir == 0 ? k.ahead : -k.ahead;
        game.aim.offsetY = k.up;
        UpdatePlayer();
        EXPECT_EQ(game.player.dir, k.dirAfter)
            << "facing " << k.dir << ", cursor " << k.ahead << ", " << k.up;
    }
}

} // namespace
