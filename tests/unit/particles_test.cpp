/*
 * Drives the particle pool through its own calls: a test emits an effect or adds a particle
 * directly, advances time with Update, then reads slots and counts back. Slots are numbered from
 * 1, and a new particle goes to the lowest free one, which is why tests can name the slot they
 * inspect. Camera, frame time and detail level live in the global game, so a test steers the pool
 * by changing them between updates. The footstep test reads a pool owned by the session instead of
 * the fixture's.
 */
#include "NullGame.h"
#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/Landscape.h"
#include "engine/scene3d/World3D.h"
#include "game/player/Player.h"
#include "game/world/LevelSession.h"
#include "game/world/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

class ParticlesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.settings.gfxDetail = 3;
        game.camera.x = 50;
        // Milliseconds: one frame is 0.016 s, so Frames(240) runs 3.84 s.
        game.frameTime = 16;
        particles = std::make_unique<ParticleSystem>();
    }
    void TearDown() override { particles.reset(); }
    // A plain white particle at (50, 10) of the given life.
    static ParticleStart Plain(float life) {
        // Fields not named here, such as the speeds, keep the defaults of ParticleStart.
        return {.mesh = 1, .tint = {1, 1, 1, 1}, .x = 50, .y = 10, .life = life, .size = 1, .alpha = 1};
    }
    // Only the pool advances; camera and player stay where the test put them.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            particles->Update();
    }
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    // Declared before the pool, so it is built first and destroyed last.
    NullGame engine_;
    std::unique_ptr<ParticleSystem> particles;
};

TEST_F(ParticlesTest, EffectCountsAndUnknownNames) {
    struct Case {
        const char* effect;
        int count;
        int added;
    };
    // smokeflat adds two more than asked for: 1 gives 3 and 0 gives 2. Names are matched by case,
    // so "Smoke" adds nothing, just like the unknown "fog".
    const Case cases[] = {{"smoke", 3, 3},  {"smokeflat", 1, 3}, {"smokeflat", 0, 2},
                          {"splash", 4, 4}, {"Smoke", 5, 0},     {"fog", 2, 0}};
    for (const Case& k : cases) {
        // A new pool for each row; otherwise the second row would count the first row's three
        // particles as well.
        TearDown();
        SetUp();
        particles->Emit({.effect = k.effect,
                         .count = k.count,
                         .x = 50,
                         .y = 10,
                         .size = 1,
                         .life = 1,
                         .colour = white,
                         .alpha = 1});
        EXPECT_EQ(particles->ActiveCount(), k.added) << k.effect << " x" << k.count;
    }
}

TEST_F(ParticlesTest, FieldsOfTheScoreMarker) {
    particles->Emit({.effect = "p10",
                     .count = 1,
                     .x = 50,
                     .y = 10,
                     .size = 2,
                     .life = 1.5f,
                     .colour = engine::RGBA(1, 0, 0, 1),
                     .alpha = 0.9f});
    const Particle& q = particles->Slot(1);
    EXPECT_EQ(q.mesh, 10);
    EXPECT_FLOAT_EQ(q.vy, 1);
    EXPECT_FLOAT_EQ(q.size, 2);
    // Growth and fade are rates per second. Over its 1.5 s the marker shrinks by 0.5, from 2 to
    // 1.5, and loses 0.9 / 1.5 = 0.6 alpha a second, reaching zero just as its life ends.
    EXPECT_FLOAT_EQ(q.growth, -0.5f / 1.5f);
    EXPECT_FLOAT_EQ(q.fade, 0.9f / 1.5f);
    EXPECT_FLOAT_EQ(q.r, 1);
    EXPECT_FLOAT_EQ(q.g, 0);
    EXPECT_FLOAT_EQ(q.a, 0.9f);
    EXPECT_FLOAT_EQ(q.z, 24.75f - 1 / 10000.0f); // no depth given: just in front of the player
    EXPECT_TRUE(q.blend);
}

TEST_F(ParticlesTest, QuickHitsStackTheirScoreMarkersInsteadOfPilingThem) {
    const auto hit = [this](float x, float y) {
        particles->Emit({.effect = "p10", .x = x, .y = y, .size = 2, .life = 2, .colour = white});
    };
    hit(50, 10);
    hit(50.3f, 10.1f); // the same bot a frame or two later
    hit(50, 10);
    hit(53, 10); // another bot beside it
    EXPECT_FLOAT_EQ(particles->Slot(1).y, 10);
    // The step is 1.2 above the marker already there, not above the new hit: the hit at 10.1 lands
    // on 10 + 1.2 = 11.2, and the third on 11.2 + 1.2 = 12.4. The fourth is 3 units to the side
    // and keeps its own height.
    EXPECT_FLOAT_EQ(particles->Slot(2).y, 11.2f);
    EXPECT_FLOAT_EQ(particles->Slot(3).y, 12.4f);
    EXPECT_FLOAT_EQ(particles->Slot(4).y, 10);
    Frames(200); // all gone: the next one starts where it was hit
    hit(50, 10);
    EXPECT_FLOAT_EQ(particles->Slot(1).y, 10);
}

TEST_F(ParticlesTest, PoolOfAThousandDropsTheRest) {
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(particles->AddParticle(Plain(5)));
    EXPECT_FALSE(particles->AddParticle(Plain(5)));
    // A full pool drops the whole burst and leaves the running particles alone, so the count stays
    // at 1000.
    particles->Emit(
        {.effect = "smoke", .count = 5, .x = 50, .y = 10, .size = 1, .life = 1, .colour = white, .alpha = 1});
    EXPECT_EQ(particles->ActiveCount(), 1000);
    particles->KillParticle(7);
    EXPECT_TRUE(particles->AddParticle(Plain(5)));
    EXPECT_TRUE(particles->Slot(7).active); // the lowest free slot is taken
}

TEST_F(ParticlesTest, FreedSlotsAreRefilledLowestFirst) {
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(particles->AddParticle(Plain(5)));
    // Freed in any order, by a kill or by leaving the camera's window.
    particles->KillParticle(900);
    particles->KillParticle(12);
    game.camera.x = 500;
    particles->Update(); // every plain particle at x 50 is now outside the window
    EXPECT_EQ(particles->ActiveCount(), 0);
    game.camera.x = 50;
    // Slots 900 and 12 were freed first, yet filling starts again at 1: the order of freeing does
    // not matter.
    for (int k : {1, 2, 3}) {
        ASSERT_TRUE(particles->AddParticle(Plain(5)));
        EXPECT_TRUE(particles->Slot(k).active) << k;
    }
    // With 1 and 3 still in use, the gap at 2 is filled before the untouched slot 4.
    particles->KillParticle(2);
    ASSERT_TRUE(particles->AddParticle(Plain(5)));
    EXPECT_TRUE(particles->Slot(2).active);
    EXPECT_FALSE(particles->Slot(4).active);
}

TEST_F(ParticlesTest, SnowOutlivesTheWindowNeverFadesAndEndsAfterFourSeconds) {
    particles->Emit({.effect = "snow",
                     .count = 1,
                     .x = 50,
                     .y = 25,
                     .size = 1,
                     .life = 1,
                     .colour = white,
                     .alpha = 0.8f});
    game.camera.x = 500; // the camera has moved far away
    Frames(240);         // 3.84 s
    ASSERT_EQ(particles->ActiveCount(), 1);
    EXPECT_FLOAT_EQ(particles->Slot(1).alpha, 0.8f);
    // Leaving the window only hides snow, while a plain particle would lose its slot.
    EXPECT_FALSE(particles->Slot(1).visible);
    // 260 frames in all, 4.16 s. The life of 1 passed to Emit does not set when snow ends.
    Frames(20);
    EXPECT_EQ(particles->ActiveCount(), 0);
}

// Over a flat ground at height 0 a settling flake stops with its turning picture above the ground,
// fades out over half a second and is gone; one that does not settle falls through.
TEST_F(ParticlesTest, SettlingFlakesStopAboveTheGroundAndMelt) {
    game.session = std::make_unique<LevelSession>();
    game.session->landscape = std::make_unique<engine::Landscape>();
    game.session->landscape->SetFlatSize(1024, 256);
    for (const bool settles : {true, false}) {
        // Replaces the pool only; the session with its landscape stays for both passes.
        TearDown();
        SetUp();
        ParticleStart flake = Plain(4);
        flake.y = 2;
        flake.z = 10;
        flake.vy = -5;
        flake.size = 0.7f;
        flake.noFade = true;
        flake.settles = settles;
        particles->AddParticle(flake);
        Frames(30); // 0.48 s: 2.4 units down
        const Particle& q = particles->Slot(1);
        if (!settles) {
            EXPECT_LT(q.y, 0);
            continue;
        }
        // The flake rests at 0.71 * 0.7 = 0.497. Falling 5 units a second from 2, it gets there in
        // about 19 frames, so the other 11 have already dimmed it, although noFade is set.
        EXPECT_FLOAT_EQ(q.y, 0.71f * 0.7f);
        EXPECT_FLOAT_EQ(q.vy, 0);
        EXPECT_LT(q.alpha, 1);
        // By now it has lain for about 41 frames, 0.66 s. Its life of 4 s is far from over, so it
        // is the melting that ends it.
        Frames(30); // past half a second on the ground
        EXPECT_EQ(particles->ActiveCount(), 0);
    }
    // The session hangs on the global game and TearDown does not clear it.
    game.session.reset();
}

// A step with the soles under the water surface also splashes at the surface; every step raises dust.
TEST_F(ParticlesTest, WadingStepsSplashAtTheSurface) {
    struct Case {
        float soles;
        int splashes;
    };
    game.player.x = 50;
    game.player.feet = 1.5f;
    // The water stands at 7: soles at 6.2 are under it, soles at 8 are above it.
    for (const Case& k : {Case{6.2f, 6}, Case{8, 0}}) {
        game.session = std::make_unique<LevelSession>();
        game.session->info.waterEnabled = 1;
        game.session->info.waterHeight = 7;
        game.session->particles = std::make_unique<ParticleSystem>();
        // The player's y lies above his soles by feet, so soles at 6.2 need y = 7.7.
        game.player.y = k.soles + game.player.feet;
        EmitFootSmoke(1, 1, 0.5f);
        int dust = 0, splashes = 0;
        for (int i = 1; i <= ParticleSystem::kSlots; ++i) {
            const Particle& q = game.session->particles->Slot(i);
            if (!q.active) continue;
            // The two kinds are told apart by height: dust starts 0.1 above the soles, at 6.3 or
            // 8.1, and splashes exactly on the surface with an upward speed of at least 1.5.
            dust += std::fabs(q.y - (k.soles + 0.1f)) < 1e-3f ? 1 : 0;
            splashes += q.y == 7.0f && q.vy >= 1.5f ? 1 : 0;
        }
        EXPECT_EQ(dust, 3) << k.soles;
        EXPECT_EQ(splashes, k.splashes) << k.soles;
        game.session.reset();
    }
}

TEST_F(ParticlesTest, SmokeLeavingTheWindowIsDropped) {
    particles->Emit(
        {.effect = "smoke", .count = 1, .x = 50, .y = 10, .size = 1, .life = 5, .colour = white, .alpha = 1});
    // The camera is now 20 units away. With a life of 5 s, one frame could not end the smoke by
    // age.
    game.camera.x = 70;
    Frames(1);
    EXPECT_EQ(particles->ActiveCount(), 0);
}

TEST_F(ParticlesTest, OverTheDetailLimitOldParticlesEndSevenTimesFaster) {
    game.settings.gfxDetail = 1;
    for (int i = 0; i < 301; ++i)
        particles->AddParticle(Plain(0.4f));
    particles->AddParticle(Plain(5));
    Frames(1);
    // Old means little life left, not time since it was added: 0.4 falls to 0.288 in one frame,
    // while the particle with 5 s loses only the usual 0.016.
    EXPECT_NEAR(particles->Slot(1).life, 0.4f - 7 * 0.016f, 1e-5);
    EXPECT_NEAR(particles->Slot(302).life, 5 - 0.016f, 1e-5); // a young particle is left alone
    // Being over the limit removes nothing at once; all 302 are still alive after the frame.
    EXPECT_EQ(particles->LiveCount(), 302);
}

TEST_F(ParticlesTest, ParticlesKeepRealTimeInBulletTime) {
    game.player.slowMotion = 8;
    particles->Emit(
        {.effect = "smoke", .count = 1, .x = 50, .y = 10, .size = 1, .life = 1, .colour = white, .alpha = 1});
    const float y0 = particles->Slot(1).y;
    const float vy = particles->Slot(1).vy;
    Frames(10);
    // Ten full frames of travel, 0.16 * vy, despite slowMotion being 8.
    EXPECT_NEAR(particles->Slot(1).y, y0 + 10 * 0.016f * vy, 1e-4);
}

TEST_F(ParticlesTest, AMissingSmokePictureDrawsNothingAndIsLoggedOnce) {
    struct Case {
        bool pictures; // the built data tree, or the empty test folder
        int drawn;
        int logged;
    };
    const Case cases[] = {{false, 0, 1}, {true, 1, 0}};
    // Kept because the loop overwrites gameDir.
    const std::string empty = game.gameDir;
    for (const Case& k : cases) {
        // The row without pictures comes first, so its checks have run before the test can be
        // skipped.
        if (k.pictures && !std::filesystem::exists(std::string(BLOTVALE_DIST_DIR) + "/gfx/particles")) {
            GTEST_SKIP() << "no built data tree";
        }
        game.gameDir = k.pictures ? std::string(BLOTVALE_DIST_DIR) + "/" : empty;
        // One log per row, so a message from the first cannot be counted in the second.
        const std::string log = engine_.dir.File(k.pictures ? "with.log" : "without.log").string();
        game.engine->SetLogging(true);
        game.engine->SetDebugFile(log);
        particles.reset();
        // Built after the folder and the log are set, so what it loads or reports belongs to this
        // row.
        particles = std::make_unique<ParticleSystem>();
        particles->Emit({.effect = "smoke", .x = 50, .y = 10, .colour = white}); // size, life, alpha 1
        Frames(1);
        engine::World3D().recorder.Clear();
        particles->Render();
        // The second call shows that the message is not repeated on every draw; it also doubles
        // the expected draw count.
        particles->Render();
        EXPECT_EQ(engine::World3D().recorder.Count(), 2 * k.drawn) << k.pictures;
        // A particle without a picture still keeps its slot and its life.
        EXPECT_EQ(particles->LiveCount(), 1) << k.pictures;
        std::stringstream text;
        text << std::ifstream(log).rdbuf();
        const std::string all = text.str();
        int lines = 0;
        // The space at the end of the text keeps longer numbers, such as Particle10, from
        // matching.
        for (size_t at = all.find("Brak tekstury Particle1 "); at != std::string::npos;
             at = all.find("Brak tekstury Particle1 ", at + 1))
            ++lines;
        EXPECT_EQ(lines, k.logged) << k.pictures;
    }
}

} // namespace
