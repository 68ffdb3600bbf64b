#include "PlayerTestWorld.h"

#include "game/profiles/Profiles.h"

#include <algorithm>

namespace {

using PlayerTest = PlayerWorld;

TEST_F(PlayerTest, HitCostsOnePointUnlessInvulnerable) {
    struct Case {
        const char* what;
        bool godmode;
        int lifeAfter;
    };
    const Case cases[] = {{"a ball and a bot in one frame", false, 4}, {"hit while invulnerable", true, 5}};
    for (const Case& k : cases) {
        SetUp();
        if (k.godmode) GodModeOn(2);
        p.hit = true;
        Obsluga_Playera();
        EXPECT_EQ(p.life, k.lifeAfter) << k.what;
        EXPECT_FALSE(p.hit) << k.what;
        EXPECT_TRUE(p.godmode) << k.what;
        EXPECT_FLOAT_EQ(GetStatus(0, "godmode_counter").time, 2) << k.what;
    }
}

TEST_F(PlayerTest, InvulnerabilityEndsWithItsTimer) {
    p.hit = true;
    Obsluga_Playera();
    RunFrames(130); // 2.08 s
    EXPECT_FALSE(p.godmode);
    p.hit = true;
    Obsluga_Playera();
    EXPECT_EQ(p.life, 3);
}

TEST_F(PlayerTest, FirstFrameReloads) {
    struct Case {
        int clips, ammoAfter, clipsAfter;
    };
    for (const Case& k : {Case{3, 20, 2}, Case{0, 0, 0}, Case{7, 20, 4}}) {
        SetUp();
        p.ammo = 0;
        p.clips = k.clips;
        Obsluga_Playera();
        EXPECT_EQ(p.ammo, k.ammoAfter) << k.clips;
        EXPECT_EQ(p.clips, k.clipsAfter) << k.clips;
    }
}

TEST_F(PlayerTest, LastPointStartsTheDeathSequence) {
    for (bool free : {false, true}) {
        SetUp();
        freeMode = free;
        ProfileTable[CurrentProfile].lives = 3;
        p.lives = 3;
        p.life = 1;
        p.hit = true;
        Obsluga_Playera();
        EXPECT_TRUE(p.dead);
        EXPECT_FALSE(p.godmode);
        EXPECT_FLOAT_EQ(GetStatus(0, "kill_counter").time, 1.0f);
        EXPECT_EQ(p.lives, free ? 3 : 2);
        EXPECT_EQ(ProfileTable[CurrentProfile].lives, free ? 3 : 2);
        // The sequence runs on game time while the slow motion deepens, then hands over to the frame loop.
        int frames = 0;
        while (gameState == StatePlaying && frames < 2000) {
            ATE = frameTime / p.slowmo;
            Obsluga_Playera();
            UpdateStatus();
            ++frames;
        }
        EXPECT_EQ(gameState, free ? StateRestartFreeLevel : StateMissionFailed);
        EXPECT_FALSE(p.dead);
        EXPECT_EQ(p.slowmo, 1.0f);
    }
}

TEST_F(PlayerTest, SmallDropsSnapAndLargerOnesFall) {
    struct Case {
        float drop;
        float vspeedAfter;
    };
    for (const Case& k : {Case{0.15f, 0}, Case{0.3f, -2}}) {
        SetUp();
        p.y = p.feet + k.drop;
        Obsluga_Playera();
        EXPECT_EQ(p.vspeed, k.vspeedAfter) << k.drop;
        if (k.vspeedAfter == 0) {
            EXPECT_FLOAT_EQ(p.y, p.feet) << k.drop;
        }
    }
}

TEST_F(PlayerTest, HoldingRightReachesTopSpeedWithinSeventyMilliseconds) {
    p.keyright = true;
    RunFrames(4); // 64 ms
    EXPECT_LT(p.speed, 3.0f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(p.speed, 3.0f);
    EXPECT_EQ(GetAnimName(0), "walk");
}

TEST_F(PlayerTest, JumpRisesAboutTwoAndAHalfUnitsAndLands) {
    p.keyup = true;
    MovementStep();
    p.keyup = false;
    float top = p.y;
    int frames = 0;
    do {
        Obsluga_Playera();
        top = std::max(top, p.y);
        ++frames;
    } while (p.vspeed != 0 && frames < 200);
    EXPECT_GT(top - p.feet, 2.4f); // about 2.45; 16 ms steps add a little
    EXPECT_LE(top - p.feet, 2.6f); // the cap
    EXPECT_FLOAT_EQ(p.y, p.feet);
}

TEST_F(PlayerTest, AimingBehindTurnsThePlayerAndClampsTheAngle) {
    struct Case {
        float ax, ay;
        int dir;
        float angle;
    };
    const Case cases[] = {{10, 0, 0, 0}, {-10, 0, 1, 0}, {1, 8, 0, 54}, {1, -8, 0, -50}, {-1, 8, 1, 54}};
    for (const Case& k : cases) {
        SetUp();
        c.y = p.y;
        aimx = k.ax;
        aimy = k.ay;
        Obsluga_Playera();
        EXPECT_EQ(p.dir, k.dir) << k.ax << "," << k.ay;
        EXPECT_NEAR(p.angle, k.angle, 0.05f) << k.ax << "," << k.ay;
    }
}

TEST_F(PlayerTest, PowerUpEndsClearItsFlag) {
    GodModeOn(10);
    p.powerup5 = true;
    p.powerup6 = true;
    SetStatus(0, "powerup6counter", 20);
    Obsluga_Playera();
    EXPECT_FALSE(p.powerup5);
    EXPECT_FALSE(p.godmode);
    EXPECT_TRUE(p.powerup6);
}

} // namespace
