/*
 * Runs whole player updates and checks what they do to life, ammo, death, falling, jumping, aiming
 * and power-ups. A test prepares game.player, calls UpdatePlayer or RunFrames, and reads the
 * result from the shared game state. Flags and named timers work as pairs: a hit sets godMode
 * together with its timer, and a power-up's flag goes when its timer is not running. A frame is 16
 * ms of game time unless a test changes game.stepMs.
 */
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
    // Life starts at 5. Both cases end with two seconds on the timer: in the first the hit starts
    // it, in the second GodModeOn(2) did.
    const Case cases[] = {{"a ball and a bot in one frame", false, 4}, {"hit while invulnerable", true, 5}};
    for (const Case& k : cases) {
        SetUp();
        if (k.godmode) GodModeOn(2);
        game.player.hit = true;
        UpdatePlayer();
        EXPECT_EQ(game.player.life, k.lifeAfter) << k.what;
        EXPECT_EQ(game.runStats.damageTaken, 5 - k.lifeAfter) << k.what;
        EXPECT_FALSE(game.player.hit) << k.what;
        EXPECT_TRUE(game.player.godMode) << k.what;
        EXPECT_FLOAT_EQ(GetTimer(0, "godmode_counter").time, 2) << k.what;
    }
}

TEST_F(PlayerTest, InvulnerabilityEndsWithItsTimer) {
    game.player.hit = true;
    UpdatePlayer();
    RunFrames(130); // 2.08 s
    EXPECT_FALSE(game.player.godMode);
    game.player.hit = true;
    UpdatePlayer();
    // The first hit took life from 5 to 4. The second counts only because the invulnerability had
    // ended by then.
    EXPECT_EQ(game.player.life, 3);
}

TEST_F(PlayerTest, FirstFrameReloads) {
    struct Case {
        int clips, ammoAfter, clipsAfter;
    };
    // A reload takes one clip and gives 20 balls. Seven clips end as 4, so the count is held to 5
    // before one is taken; with no clips nothing is loaded and the count stays at 0.
    for (const Case& k : {Case{3, 20, 2}, Case{0, 0, 0}, Case{7, 20, 4}}) {
        SetUp();
        game.player.ammo = 0;
        game.player.clips = k.clips;
        UpdatePlayer();
        EXPECT_EQ(game.player.ammo, k.ammoAfter) << k.clips;
        EXPECT_EQ(game.player.clips, k.clipsAfter) << k.clips;
    }
}

TEST_F(PlayerTest, LastPointStartsTheDeathSequence) {
    for (bool free : {false, true}) {
        SetUp();
        game.freeMode = free;
        // Lives are kept both in the profile and in the player. The two must drop together, and in
        // free mode neither does.
        game.profiles[game.currentProfile].lives = 3;
        game.player.lives = 3;
        game.player.life = 1;
        game.player.hit = true;
        UpdatePlayer();
        EXPECT_TRUE(game.player.dead);
        EXPECT_FALSE(game.player.godMode);
        EXPECT_FLOAT_EQ(GetTimer(0, "kill_counter").time, 1.0f);
        EXPECT_EQ(game.player.lives, free ? 3 : 2);
        EXPECT_EQ(game.profiles[game.currentProfile].lives, free ? 3 : 2);
        // The sequence runs on game time while the slow motion deepens, then hands over to the frame loop.
        int frames = 0;
        while (game.state == StatePlaying && frames < 2000) {
            // At a slow motion of 2 a frame is worth half its time, so the one-second kill_counter
            // lasts longer than a second of frames. The limit of 2000 turns a stuck sequence into
            // a failed test instead of an endless loop.
            game.stepMs = game.frameTime / game.player.slowMotion;
            UpdatePlayer();
            UpdateTimers();
            ++frames;
        }
        EXPECT_EQ(game.state, free ? StateRestartFreeLevel : StateMissionFailed);
        EXPECT_FALSE(game.player.dead);
        EXPECT_EQ(game.player.slowMotion, 1.0f);
    }
}

TEST_F(PlayerTest, SmallDropsSnapAndLargerOnesFall) {
    struct Case {
        float drop;
        float vspeedAfter;
    };
    // A drop of 0.15 is closed within one update and leaves no vertical speed; 0.3 starts a fall
    // at -2.
    for (const Case& k : {Case{0.15f, 0}, Case{0.3f, -2}}) {
        SetUp();
        game.player.y = game.player.feet + k.drop;
        UpdatePlayer();
        EXPECT_EQ(game.player.vSpeed, k.vspeedAfter) << k.drop;
        if (k.vspeedAfter == 0) {
            EXPECT_FLOAT_EQ(game.player.y, game.player.feet) << k.drop;
        }
    }
}

TEST_F(PlayerTest, HoldingRightReachesTopSpeedWithinSeventyMilliseconds) {
    game.player.intent.walk = 1;
    // Each frame adds 0.8 - 0.08 = 0.72, which makes 2.88 after four. The fifth would pass 3 and
    // is held there.
    RunFrames(4); // 64 ms
    EXPECT_LT(game.player.speed, 3.0f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(game.player.speed, 3.0f);
    EXPECT_EQ(GetAnimName(0), "walk");
}

TEST_F(PlayerTest, JumpRisesAboutTwoAndAHalfUnitsAndLands) {
    game.player.intent.jump = true;
    float top = game.player.y;
    int frames = 0;
    // The check comes last because vSpeed is still 0 until the first update starts the jump. The
    // intent is cleared after that update so that landing does not start another jump.
    do {
        UpdatePlayer();
        game.player.intent.jump = false;
        top = std::max(top, game.player.y);
        ++frames;
    } while (game.player.vSpeed != 0 && frames < 200);
    EXPECT_GT(top - game.player.feet, 2.4f); // about 2.45; 16 ms steps add a little
    EXPECT_LE(top - game.player.feet, 2.6f); // the cap
    EXPECT_FLOAT_EQ(game.player.y, game.player.feet);
}

TEST_F(PlayerTest, AimingBehindTurnsThePlayerAndClampsTheAngle) {
    struct Case {
        float ax, ay;
        int dir;
        float angle;
    };
    // (1, 8) points about 83 degrees up and is cut to 54; downwards the limit is -50. A negative
    // ax turns the player to dir 1, and the angle is then measured from that side, so (-1, 8)
    // gives 54 as well.
    const Case cases[] = {{10, 0, 0, 0}, {-10, 0, 1, 0}, {1, 8, 0, 54}, {1, -8, 0, -50}, {-1, 8, 1, 54}};
    for (const Case& k : cases) {
        SetUp();
        game.camera.y = game.player.y;
        game.aim.offsetX = k.ax;
        game.aim.offsetY = k.ay;
        UpdatePlayer();
        EXPECT_EQ(game.player.dir, k.dir) << k.ax << "," << k.ay;
        EXPECT_NEAR(game.player.angle, k.angle, 0.05f) << k.ax << "," << k.ay;
    }
}

TEST_F(PlayerTest, PowerUpEndsClearItsFlag) {
    GodModeOn(10);
    game.player.shield = true;
    game.player.tripleShot = true;
    // Only the triple shot has a running timer. The shield has none, so the update drops it, and
    // godMode goes with it although GodModeOn asked for ten seconds.
    StartTimer(0, "powerup6counter", 20);
    UpdatePlayer();
    EXPECT_FALSE(game.player.shield);
    EXPECT_FALSE(game.player.godMode);
    EXPECT_TRUE(game.player.tripleShot);
}

} // namespace
