/*
 * Calls PlacePlayer on a player set up by hand and reads back where the four billboards were put.
 * A smaller z is nearer the camera, so the order of z values is the drawing order.
 */
#include "NullGame.h"
#include "PlayerTestWorld.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "game/player/PlayerPose.h"

namespace {

// The four body billboards over the null engine.
class BodyTest : public PlayerWorld {
  protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        // The session owns the body array, so it must exist before the loop can fill it.
        game.session = std::make_unique<LevelSession>();
        for (engine::Mesh*& part : game.session->body)
            part = game.scene->CreateBillboard(0, 3, 3);
    }
    static const engine::Mesh* Part(BodyPart part) { return game.session->body[part]; }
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
    NullGame engine_;
};

TEST_F(BodyTest, StandingPartsLineUpInDrawingOrder) {
    PlacePlayer();
    for (const engine::Mesh* m : game.session->body)
        EXPECT_FLOAT_EQ(X(m), game.player.x);
    // Arms nearest the camera, then head, torso, legs.
    EXPECT_LT(Z(Part(kArms)), Z(Part(kHead)));
    EXPECT_LT(Z(Part(kHead)), Z(Part(kTorso)));
    EXPECT_LT(Z(Part(kTorso)), Z(Part(kLegs)));
    EXPECT_FLOAT_EQ(Z(Part(kLegs)), game.player.z);
}

TEST_F(BodyTest, DuckingHeadLeansTheWayHeFaces) {
    game.player.duck = true;
    for (int dir : {0, 1}) {
        game.player.dir = dir;
        PlacePlayer();
        // Direction 0 faces towards larger x, so the head moves 0.6 that way, and 0.6 the other
        // way for direction 1. The legs do not shift.
        EXPECT_FLOAT_EQ(X(Part(kHead)), game.player.x + (dir == 0 ? 0.6f : -0.6f)) << dir;
        EXPECT_FLOAT_EQ(X(Part(kLegs)), game.player.x) << dir;
    }
}

} // namespace
