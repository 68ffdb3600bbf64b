#include "PlayerTestWorld.h"

namespace {

using InputTest = PlayerWorld;

TEST_F(InputTest, KeyEventsHoldAndReleaseTheirFlags) {
    struct Case {
        int code;
        bool TPlayer::*flag;
    };
    const Case cases[] = {{kKeyW, &TPlayer::keyup},    {kKeyUp, &TPlayer::keyup},
                          {kKeyS, &TPlayer::keydown},  {kKeyDown, &TPlayer::keydown},
                          {kKeyA, &TPlayer::keyleft},  {kKeyLeft, &TPlayer::keyleft},
                          {kKeyD, &TPlayer::keyright}, {kKeyRight, &TPlayer::keyright}};
    for (const Case& k : cases) {
        ApplyKeyEvent(k.code, true, false);
        EXPECT_TRUE(p.*k.flag) << k.code;
        ApplyKeyEvent(57, false, true); // space is no key of the player's
        EXPECT_TRUE(p.*k.flag) << k.code;
        ApplyKeyEvent(k.code, false, true);
        EXPECT_FALSE(p.*k.flag) << k.code;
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
        p.ammo = k.ammo;
        p.duck = k.duck;
        p.powerup4 = k.powerup4;
        p.slowmo = k.slowmo;
        clickLatch = k.latch;
        mouseButton1 = true;
        FireStep();
        EXPECT_EQ(p.ammo, k.ammoAfter) << k.what;
        EXPECT_FLOAT_EQ(GetStatus(0, "shoot").time, k.shootAfter) << k.what;
    }
}

TEST_F(InputTest, ReleasedButtonClearsTheClickLatch) {
    clickLatch = true;
    mouseButton1 = false;
    FireStep();
    EXPECT_FALSE(clickLatch);
}

TEST_F(InputTest, NoShotWhileTheTimerRuns) {
    p.ammo = 5;
    mouseButton1 = true;
    SetStatus(0, "shoot", 0.1f);
    FireStep();
    EXPECT_EQ(p.ammo, 5);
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
        p.keyup = true;
        p.keydown = k.down;
        p.inbuilding = k.inbuilding;
        p.vspeed = k.vspeed;
        MovementStep();
        EXPECT_EQ(p.vspeed == 3.5f, k.jumps);
        if (k.jumps) {
            EXPECT_FLOAT_EQ(p.jumpmaxy, p.y + 2.6f);
        }
        EXPECT_EQ(p.duck, k.down && k.vspeed == 0);
    }
}

TEST_F(InputTest, WalkingAcceleratesUnlessDuckingAndBothKeysCancel) {
    p.keyright = true;
    MovementStep();
    EXPECT_FLOAT_EQ(p.speed, 0.8f);
    p.keyleft = true;
    MovementStep();
    EXPECT_FLOAT_EQ(p.speed, 0.8f);
    p.keyleft = false;
    p.keydown = true;
    MovementStep();
    EXPECT_FLOAT_EQ(p.speed, 0.8f);
}

TEST_F(InputTest, BulletTimeRampsAndEndsWithTheEnergy) {
    p.btenergy = 0.3f;
    mouseButton2 = true;
    glowOn = true;
    BulletTimeStep();
    EXPECT_TRUE(p.bullettime);
    EXPECT_FALSE(glowOn);
    EXPECT_FLOAT_EQ(p.slowmo, 1 + 16 * 0.1f);
    EXPECT_FLOAT_EQ(p.btenergy, 0.3f - 0.16f);
    BulletTimeStep();
    EXPECT_FALSE(p.bullettime); // drained below zero
    EXPECT_EQ(p.btenergy, 0);
    const float deepest = p.slowmo;
    BulletTimeStep(); // still held, no energy: eases back
    EXPECT_FALSE(p.bullettime);
    EXPECT_FLOAT_EQ(p.slowmo, deepest - 16 * 0.03f);
}

TEST_F(InputTest, ReleasingTheButtonEndsBulletTimeAndSlowMotionEasesToOne) {
    p.btenergy = 10;
    mouseButton2 = true;
    BulletTimeStep();
    mouseButton2 = false;
    BulletTimeStep();
    EXPECT_FALSE(p.bullettime);
    for (int i = 0; i < 10; ++i)
        BulletTimeStep();
    EXPECT_EQ(p.slowmo, 1.0f);
    EXPECT_EQ(glowOn, postProcessing == 1);
}

TEST(WrapAngleTest, BringsAnglesIntoOneTurn) {
    const float cases[][2] = {{0, 0}, {-6, 354}, {366, 6}, {180, 180}, {-186, 174}};
    for (const auto& k : cases)
        EXPECT_FLOAT_EQ(WrapAngle(k[0]), k[1]) << k[0];
}

} // namespace
