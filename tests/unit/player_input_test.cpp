#include "PlayerTestWorld.h"

namespace {

using InputTest = PlayerWorld;

int keyDownInTest = 0;
int otherKeyDownInTest = 0;
bool KeyDownInTest(int code) {
    return code == keyDownInTest || code == otherKeyDownInTest;
}

TEST_F(InputTest, EachMovementFlagFollowsEitherOfItsKeys) {
    struct Case {
        int code;
        bool Player::*flag;
        int twin; // the other key of the same flag
    };
    const Case cases[] = {{kKeyW, &Player::upHeld, kKeyUp},       {kKeyUp, &Player::upHeld, kKeyW},
                          {kKeyS, &Player::downHeld, kKeyDown},   {kKeyDown, &Player::downHeld, kKeyS},
                          {kKeyA, &Player::leftHeld, kKeyLeft},   {kKeyLeft, &Player::leftHeld, kKeyA},
                          {kKeyD, &Player::rightHeld, kKeyRight}, {kKeyRight, &Player::rightHeld, kKeyD}};
    bool Player::*const flags[] = {&Player::upHeld, &Player::downHeld, &Player::leftHeld, &Player::rightHeld};
    for (const Case& k : cases) {
        keyDownInTest = k.code;
        otherKeyDownInTest = k.twin;
        HoldMovementKeys(KeyDownInTest);
        EXPECT_TRUE(game.player.*k.flag) << k.code;
        // The twin released while this one is held; space is no key of the player's.
        otherKeyDownInTest = 57;
        HoldMovementKeys(KeyDownInTest);
        for (bool Player::*f : flags)
            EXPECT_EQ(game.player.*f, f == k.flag) << k.code;
        keyDownInTest = 0;
        HoldMovementKeys(KeyDownInTest);
        EXPECT_FALSE(game.player.*k.flag) << k.code;
    }
}

TEST_F(InputTest, FireSpendsBallsAndPacesTheShootTimer) {
    struct Case {
        const char* what;
        int ammo;
        bool duck, powerup4, latch;
        float slowmo;
        int ammoAfter;
        float shootAfter;
    };
    const Case cases[] = {
        {"plain shot", 5, false, false, false, 1, 4, 0.2f},
        {"ducking: no shot, no click", 5, true, false, false, 1, 5, 0},
        {"rapid fire keeps the balls", 5, false, true, false, 1, 5, 0.1f},
        {"slow motion", 5, false, false, false, 2, 4, 0.1f},
        {"slow motion with rapid fire", 5, false, true, false, 2, 5, 0.05f},
        {"empty magazine clicks", 0, false, false, false, 1, 0, 0.2f},
        {"click latch holds fire", 5, false, false, true, 1, 5, 0},
    };
    for (const Case& k : cases) {
        SetUp();
        game.player.ammo = k.ammo;
        game.player.duck = k.duck;
        game.player.rapidFire = k.powerup4;
        game.player.slowMotion = k.slowmo;
        game.mouse.clickLatch = k.latch;
        game.mouse.button1 = true;
        FireStep();
        EXPECT_EQ(game.player.ammo, k.ammoAfter) << k.what;
        EXPECT_FLOAT_EQ(GetTimer(0, "shoot").time, k.shootAfter) << k.what;
    }
}

TEST_F(InputTest, ReleasedButtonClearsTheClickLatch) {
    game.mouse.clickLatch = true;
    game.mouse.button1 = false;
    FireStep();
    EXPECT_FALSE(game.mouse.clickLatch);
}

TEST_F(InputTest, NoShotWhileTheTimerRuns) {
    game.player.ammo = 5;
    game.mouse.button1 = true;
    StartTimer(0, "shoot", 0.1f);
    FireStep();
    EXPECT_EQ(game.player.ammo, 5);
}

TEST_F(InputTest, JumpNeedsGroundAndNoDuckOrBuilding) {
    struct Case {
        bool down, inbuilding;
        float vspeed;
        bool jumps;
    };
    const Case cases[] = {
        {false, false, 0, true}, {true, false, 0, false}, {false, true, 0, false}, {false, false, -1, false}};
    for (const Case& k : cases) {
        SetUp();
        game.player.upHeld = true;
        game.player.downHeld = k.down;
        game.player.inBuilding = k.inbuilding;
        game.player.vSpeed = k.vspeed;
        MovementStep();
        EXPECT_EQ(game.player.vSpeed == 3.5f, k.jumps);
        if (k.jumps) {
            EXPECT_FLOAT_EQ(game.player.jumpTopY, game.player.y + 2.6f);
        }
        EXPECT_EQ(game.player.duck, k.down && k.vspeed == 0);
    }
}

TEST_F(InputTest, WalkingAcceleratesUnlessDuckingAndBothKeysCancel) {
    game.player.rightHeld = true;
    MovementStep();
    EXPECT_FLOAT_EQ(game.player.speed, 0.8f);
    game.player.leftHeld = true;
    MovementStep();
    EXPECT_FLOAT_EQ(game.player.speed, 0.8f);
    game.player.leftHeld = false;
    game.player.downHeld = true;
    MovementStep();
    EXPECT_FLOAT_EQ(game.player.speed, 0.8f);
}

TEST_F(InputTest, BulletTimeRampsAndEndsWithTheEnergy) {
    game.player.bulletTimeEnergy = 0.3f;
    game.mouse.button2 = true;
    game.display.glowOn = true;
    BulletTimeStep();
    EXPECT_TRUE(game.player.bulletTime);
    EXPECT_FALSE(game.display.glowOn);
    EXPECT_FLOAT_EQ(game.player.slowMotion, 1 + 16 * 0.1f);
    EXPECT_FLOAT_EQ(game.player.bulletTimeEnergy, 0.3f - 0.16f);
    BulletTimeStep();
    EXPECT_FALSE(game.player.bulletTime); // drained below zero
    EXPECT_EQ(game.player.bulletTimeEnergy, 0);
    const float deepest = game.player.slowMotion;
    BulletTimeStep(); // still held, no energy: eases back
    EXPECT_FALSE(game.player.bulletTime);
    EXPECT_FLOAT_EQ(game.player.slowMotion, deepest - 16 * 0.03f);
}

TEST_F(InputTest, ReleasingTheButtonEndsBulletTimeAndSlowMotionEasesToOne) {
    game.player.bulletTimeEnergy = 10;
    game.mouse.button2 = true;
    BulletTimeStep();
    game.mouse.button2 = false;
    BulletTimeStep();
    EXPECT_FALSE(game.player.bulletTime);
    for (int i = 0; i < 10; ++i)
        BulletTimeStep();
    EXPECT_EQ(game.player.slowMotion, 1.0f);
    EXPECT_EQ(game.display.glowOn, game.settings.postProcessing == 1);
}

TEST(WrapAngleTest, BringsAnglesIntoOneTurn) {
    const float cases[][2] = {{0, 0}, {-6, 354}, {366, 6}, {180, 180}, {-186, 174}};
    for (const auto& k : cases)
        EXPECT_FLOAT_EQ(WrapAngle(k[0]), k[1]) << k[0];
}

} // namespace
