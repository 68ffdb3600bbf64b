// The movement core on a body that is not the player's (as a bot's will be).
#include "PlayerTestWorld.h"

namespace {

// Runs the movement functions on local SoldierBody values, so no player object takes part; the
// global game supplies just the box table and the animation slots. Whatever the functions write
// for the body outside it lands in slot kWho.
class SoldierBodyTest : public PlayerWorld {
  protected:
    static constexpr int kWho = 5; // any animation character but the player's
    // Sets the old position equal to the new one, so a fresh body has not moved since the last
    // frame. With feet at 1.5 it rests on a surface at height h when y is h + 1.5.
    static SoldierBody Standing(float x, float y) {
        SoldierBody b;
        b.x = b.oldX = x;
        b.y = b.oldY = y;
        b.feet = 1.5f;
        b.vSpeed = 0;
        return b;
    }
    // The landing callback gets nothing but the body, so its count has to live in a static. It
    // outlives each case and must be set to 0 before the next one.
    static int landings;
    static void CountLanding(SoldierBody&) { ++landings; }
};
int SoldierBodyTest::landings = 0;

TEST_F(SoldierBodyTest, FallsLandsOnceAndWalksOffEdges) {
    struct Case {
        const char* what;
        float y, vSpeed, boxTop;
        float yAfter, vSpeedAfter;
        int landings;
    };
    // A 16 ms step moves him by vSpeed * 0.004 * 16 and takes 0.16 off vSpeed: rising at 3.5 gives
    // 1.6 + 0.224 = 1.824 and 3.34. On a box with its top at 3 he stops at 3 + 1.5 = 4.5. Losing
    // the box leaves y alone for this frame and sets vSpeed to -2, so the fall shows from the next
    // frame on.
    const Case cases[] = {
        {"falling onto the terrain", 1.6f, -2, 0, 1.5f, 0, 1},
        {"falling onto a box", 4.6f, -2, 3, 4.5f, 0, 1},
        {"standing on the terrain", 1.5f, 0, 0, 1.5f, 0, 0},
        {"a box taken away under him", 4.5f, 0, 0, 4.5f, -2, 0},
        {"rising in a jump", 1.6f, 3.5f, 0, 1.6f + 3.5f * 0.004f * 16, 3.5f - 0.16f, 0},
    };
    for (const Case& k : cases) {
        landings = 0;
        SoldierBody b = Standing(100, k.y);
        b.vSpeed = k.vSpeed;
        b.boxTop = k.boxTop;
        MoveVertically(b, 0, false, 16, CountLanding);
        EXPECT_FLOAT_EQ(b.y, k.yAfter) << k.what;
        EXPECT_FLOAT_EQ(b.vSpeed, k.vSpeedAfter) << k.what;
        EXPECT_EQ(landings, k.landings) << k.what;
        EXPECT_FLOAT_EQ(b.aboveGround, b.y) << k.what; // the terrain lies at 0
    }
}

// Snow gives the ground material 4, but with a box top above the terrain the material set before,
// here 3, has to survive the call.
TEST_F(SoldierBodyTest, SnowIsTheSurfaceUnlessABoxCarriesHim) {
    SoldierBody b = Standing(100, 1.5f);
    MoveVertically(b, 0, true, 16, nullptr);
    EXPECT_EQ(b.material, 4);
    b.boxTop = 2;
    b.material = 3;
    MoveVertically(b, 0, true, 16, nullptr);
    EXPECT_EQ(b.material, 3);
}

TEST_F(SoldierBodyTest, BoxesStopHimAndCarryHim) {
    AddBox(102, 104, 0, 3);        // a wall ahead
    AddBox(90, 96, 0, 1, true, 2); // a platform of material 2 behind him
    // The wall begins at 102, and x = 101.8 already counts as touching it. The way out is back to
    // oldX, so 101 is expected, with the speed cleared both in the body and in his animation slot.
    SoldierBody b = Standing(101.8f, 1.5f);
    b.oldX = 101;
    b.speed = 3;
    CollisionFlags flags;
    CollideWithBoxes(b, game.levelTables, b.x, 0.45f, kWho, flags);
    EXPECT_TRUE(flags.sideways);
    EXPECT_FLOAT_EQ(b.x, 101);
    EXPECT_EQ(b.speed, 0);
    EXPECT_EQ(game.animations[kWho].speed, 0);

    // Resting height on the platform is 1 + 1.5 = 2.5; at 2.6 he is just above it. The box then
    // reports its top and material without counting as a hit from the side or the head.
    SoldierBody onPlatform = Standing(93, 2.6f);
    CollisionFlags none;
    CollideWithBoxes(onPlatform, game.levelTables, 93, 0.45f, kWho, none);
    EXPECT_FALSE(none.sideways || none.head);
    EXPECT_FLOAT_EQ(onPlatform.boxTop, 1);
    EXPECT_EQ(onPlatform.material, 2);
    // Boxes far from the camera are not looked at.
    SoldierBody offScreen = Standing(101.8f, 1.5f);
    CollideWithBoxes(offScreen, game.levelTables, 130, 0.45f, kWho, none);
    EXPECT_FLOAT_EQ(offScreen.x, 101.8f);
}

TEST_F(SoldierBodyTest, AnimationFollowsSpeedFacingAndPose) {
    struct Case {
        float speed;
        int dir;
        float vSpeed;
        bool duck;
        const char* anim;
        bool backward;
    };
    // Facing 0 goes with positive speed and 1 with negative, so 1.5 with facing 1 is walking
    // backwards. A vertical speed wins over walking. The rows share one animation slot, so the row
    // after the backward one also shows that the flag is cleared again.
    const Case cases[] = {
        {1.5f, 0, 0, false, "walk", false},  {1.5f, 1, 0, false, "walk", true},
        {-1.5f, 1, 0, false, "walk", false}, {0, 0, 0, false, "stand", false},
        {1, 0, 2, false, "jump", false},     {0, 0, 0, true, "duck", false},
    };
    for (const Case& k : cases) {
        SoldierBody b = Standing(100, 1.5f);
        b.speed = k.speed;
        b.dir = k.dir;
        b.vSpeed = k.vSpeed;
        b.duck = k.duck;
        ChooseAnimation(b, kWho);
        EXPECT_EQ(GetAnimName(kWho), k.anim) << k.speed << " " << k.dir;
        EXPECT_EQ(game.animations[kWho].backward, k.backward) << k.speed << " " << k.dir;
        EXPECT_EQ(GetAnimName(0), "") << "the player's animation is left alone";
    }
}

TEST_F(SoldierBodyTest, FrictionSlowsTwiceAsMuchDuckingAndCapsTheSpeed) {
    struct Case {
        float speed;
        bool duck;
        float after;
    };
    // In 16 ms friction takes 0.08, or 0.16 when ducking, towards zero from either sign. A speed
    // of 0.05 is less than one step and ends at 0 instead of turning round. A speed of 5 ends at
    // exactly 3, so the cap comes after the friction; the other order would give 2.92.
    const Case cases[] = {
        {2, false, 1.92f}, {2, true, 1.84f}, {-2, false, -1.92f}, {0.05f, false, 0}, {5, false, 3}};
    for (const Case& k : cases) {
        SoldierBody b;
        b.speed = k.speed;
        b.duck = k.duck;
        ApplyFriction(b, 16);
        EXPECT_FLOAT_EQ(b.speed, k.after) << k.speed << (k.duck ? " ducking" : "");
    }
}

TEST(GameStateTest, ResetKeepsTheRunObjectsAndRestartsTheRest) {
    ResetGameState();
    auto* const sound = reinterpret_cast<SoundSystem*>(0x1000); // never used, only carried
    game.sound = sound;
    game.player.x = 42;
    game.timers[0][1].time = 3;
    game.levelTables.boxCount = 7;
    ResetGameState();
    EXPECT_EQ(game.sound, sound);
    EXPECT_EQ(game.player.x, 0);
    EXPECT_EQ(game.timers[0][1].time, 0);
    EXPECT_EQ(game.levelTables.boxCount, 0);
    EXPECT_EQ(game.state, StateIntro);
    // The made-up address must not stay in the global game, where later code would take it for a
    // real sound system.
    game.sound = nullptr;
}

} // namespace
