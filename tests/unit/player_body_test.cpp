#include "NullGame.h"
#include "PlayerTestWorld.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"

namespace {

// The four body billboards over the null engine.
class BodyTest : public PlayerWorld {
  protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        for (engine::Mesh** part : {&headMesh, &armsMesh, &torsoMesh, &legsMesh})
            *part = Scene->CreateBillboard(0, "part", 3, 3);
    }
    void TearDown() override {
        for (engine::Mesh** part : {&headMesh, &armsMesh, &torsoMesh, &legsMesh}) {
            Scene->DestroyMesh(*part);
            *part = nullptr;
        }
        PlayerWorld::TearDown();
    }
    static float X(const engine::Mesh* m) {
        float x, y, z;
        m->GetPosition(x, y, z);
        return x;
    }
    static float Z(const engine::Mesh* m) {
        float x, y, z;
        m->GetPosition(x, y, z);
        return z;
    }
    NullGame game;
};

TEST_F(BodyTest, StandingPartsLineUpInDrawingOrder) {
    Player_SetPosition();
    for (const engine::Mesh* m : {headMesh, armsMesh, torsoMesh, legsMesh})
        EXPECT_FLOAT_EQ(X(m), p.x);
    // Arms nearest the camera, then head, torso, legs.
    EXPECT_LT(Z(armsMesh), Z(headMesh));
    EXPECT_LT(Z(headMesh), Z(torsoMesh));
    EXPECT_LT(Z(torsoMesh), Z(legsMesh));
    EXPECT_FLOAT_EQ(Z(legsMesh), p.z);
}

TEST_F(BodyTest, DuckingHeadLeansTheWayHeFaces) {
    p.duck = true;
    for (int dir : {0, 1}) {
        p.dir = dir;
        Player_SetPosition();
        EXPECT_FLOAT_EQ(X(headMesh), p.x + (dir == 0 ? 0.6f : -0.6f)) << dir;
        EXPECT_FLOAT_EQ(X(legsMesh), p.x) << dir;
    }
}

} // namespace
