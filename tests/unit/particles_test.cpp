#include "NullGame.h"
#include "game/world/ParticleSystem.h"

#include <gtest/gtest.h>

namespace {

class ParticlesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gfxDetail = 3;
        c.x = 50;
        frameTime = 16;
        Particles = new TParticleSystem();
    }
    void TearDown() override {
        delete Particles;
        Particles = nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Particles->Update();
    }
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    NullGame game;
};

TEST_F(ParticlesTest, EffectCountsAndUnknownNames) {
    struct Case {
        const char* effect;
        int count;
        int added;
    };
    const Case cases[] = {
        {"smoke", 3, 3}, {"smokeflat", 1, 3}, {"smokeflat", 0, 2}, {"Smoke", 5, 0}, {"fog", 2, 0}};
    for (const Case& k : cases) {
        TearDown();
        SetUp();
        Particles->Emit(k.effect, k.count, 50, 10, 1, 1, white, 1);
        EXPECT_EQ(Particles->ActiveCount(), k.added) << k.effect << " x" << k.count;
    }
}

TEST_F(ParticlesTest, FieldsOfTheScoreMarker) {
    Particles->Emit("p10", 1, 50, 10, 2, 1.5f, engine::RGBA(1, 0, 0, 1), 0.9f);
    const TParticle& q = Particles->Slot(1);
    EXPECT_EQ(q.mesh, 10);
    EXPECT_FLOAT_EQ(q.vy, 1);
    EXPECT_FLOAT_EQ(q.size, 2);
    EXPECT_FLOAT_EQ(q.growth, -0.5f / 1.5f);
    EXPECT_FLOAT_EQ(q.fade, 0.9f / 1.5f);
    EXPECT_FLOAT_EQ(q.r, 1);
    EXPECT_FLOAT_EQ(q.g, 0);
    EXPECT_FLOAT_EQ(q.a, 0.9f);
    EXPECT_FLOAT_EQ(q.z, 24.75f - 1 / 10000.0f); // no depth given: just in front of the player
    EXPECT_TRUE(q.blend);
}

TEST_F(ParticlesTest, PoolOfAThousandDropsTheRest) {
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(
            Particles->AddParticle(1, 1, 1, 1, 1, 50, 10, 0, 5, 1, 0, 1, 0, 0, 0, false, 0, false, false));
    EXPECT_FALSE(
        Particles->AddParticle(1, 1, 1, 1, 1, 50, 10, 0, 5, 1, 0, 1, 0, 0, 0, false, 0, false, false));
    Particles->Emit("smoke", 5, 50, 10, 1, 1, white, 1);
    EXPECT_EQ(Particles->ActiveCount(), 1000);
    Particles->KillParticle(7);
    EXPECT_TRUE(
        Particles->AddParticle(1, 1, 1, 1, 1, 50, 10, 0, 5, 1, 0, 1, 0, 0, 0, false, 0, false, false));
    EXPECT_TRUE(Particles->Slot(7).active); // the lowest free slot is taken
}

TEST_F(ParticlesTest, SnowOutlivesTheWindowNeverFadesAndEndsAfterFourSeconds) {
    Particles->Emit("snow", 1, 50, 25, 1, 1, white, 0.8f);
    c.x = 500;   // the camera has moved far away
    Frames(240); // 3.84 s
    ASSERT_EQ(Particles->ActiveCount(), 1);
    EXPECT_FLOAT_EQ(Particles->Slot(1).alpha, 0.8f);
    EXPECT_FALSE(Particles->Slot(1).visible);
    Frames(20);
    EXPECT_EQ(Particles->ActiveCount(), 0);
}

TEST_F(ParticlesTest, SmokeLeavingTheWindowIsDropped) {
    Particles->Emit("smoke", 1, 50, 10, 1, 5, white, 1);
    c.x = 70;
    Frames(1);
    EXPECT_EQ(Particles->ActiveCount(), 0);
}

TEST_F(ParticlesTest, OverTheDetailLimitOldParticlesEndSevenTimesFaster) {
    gfxDetail = 1;
    for (int i = 0; i < 301; ++i)
        Particles->AddParticle(1, 1, 1, 1, 1, 50, 10, 0, 0.4f, 1, 0, 1, 0, 0, 0, false, 0, false, false);
    Particles->AddParticle(1, 1, 1, 1, 1, 50, 10, 0, 5, 1, 0, 1, 0, 0, 0, false, 0, false, false);
    Frames(1);
    EXPECT_NEAR(Particles->Slot(1).life, 0.4f - 7 * 0.016f, 1e-5);
    EXPECT_NEAR(Particles->Slot(302).life, 5 - 0.016f, 1e-5); // a young particle is left alone
    EXPECT_EQ(Particles->LiveCount(), 302);
}

TEST_F(ParticlesTest, ParticlesKeepRealTimeInBulletTime) {
    p.slowmo = 8;
    Particles->Emit("smoke", 1, 50, 10, 1, 1, white, 1);
    const float y0 = Particles->Slot(1).y;
    const float vy = Particles->Slot(1).vy;
    Frames(10);
    EXPECT_NEAR(Particles->Slot(1).y, y0 + 10 * 0.016f * vy, 1e-4);
}

} // namespace
