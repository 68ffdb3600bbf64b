/*
 * Each test lays out boxes or pickups, then Move sets the old and new position and runs one
 * collision step. The results are read from game.collision and from the player himself, whose
 * position, speeds, floor height and material the step may change. The old position matters
 * because a blocked move puts him back there.
 */
#include "PlayerTestWorld.h"

#include "game/player/Collision.h"

namespace {

class CollisionTest : public PlayerWorld {
  protected:
    // The player moved from oldx/oldy to x/y this frame.
    static void Move(float oldx, float oldy, float x, float y) {
        game.player.oldX = oldx;
        game.player.oldY = oldy;
        game.player.x = x;
        game.player.y = y;
        MeetSurroundings(game.player, PlayerSurroundings());
    }
};

TEST_F(CollisionTest, WalkingIntoASolidBoxStopsShortOfIt) {
    AddBox(102, 104, 0, 3);
    game.player.speed = 3;
    SetAnimSpeed(0, 2);
    // The margin begins at 102 - 0.45 = 101.55: he was outside it at 101.5 and is inside it at
    // 101.6, so x goes back to 101.5.
    Move(101.5f, game.player.feet, 101.6f, game.player.feet); // within the 0.45 margin of the box's left side
    EXPECT_TRUE(game.collision.sideways);
    EXPECT_FALSE(game.collision.head);
    EXPECT_EQ(game.player.speed, 0);
    EXPECT_EQ(game.player.x, 101.5f);
    EXPECT_EQ(game.animations[0].speed, 0);
}

TEST_F(CollisionTest, JumpingIntoASolidUndersideStartsTheFall) {
    AddBox(98, 102, 4, 5);
    game.player.vSpeed = 2;
    // This puts the head at 4.15, beyond 4 + 0.1. The old position, 0.2 lower, had it at 3.95,
    // still clear.
    const float below = 4 - game.player.top + 0.15f; // the head 0.05 past the 0.1 allowance
    Move(100, below - 0.2f, 100, below);
    EXPECT_TRUE(game.collision.head);
    EXPECT_FLOAT_EQ(game.player.vSpeed, -0.1f);
    EXPECT_FLOAT_EQ(game.player.y, below - 0.2f);
}

TEST_F(CollisionTest, PlatformIsPassedFromBelowAndStoodOnFromAbove) {
    AddBox(98, 102, 4, 5, true, 3);
    Move(100, 3, 100, 3.5f); // body inside the platform
    EXPECT_FALSE(game.collision.sideways || game.collision.head);
    // A boxTop of 0 means that no box is under him.
    EXPECT_EQ(game.player.boxTop, 0);
    Move(100, 6, 100, 5 + game.player.feet - 0.05f); // soles just under the top, within the 0.1 allowance
    EXPECT_EQ(game.player.boxTop, 5);
    EXPECT_EQ(game.player.material, 3);
}

TEST_F(CollisionTest, FloorIsTheHighestTopAndTheLastMaterial) {
    AddBox(98, 102, 0, 3, false, 1);
    // The lower box is added last. It does not lower the floor from 3, but its material replaces
    // that of the higher box.
    AddBox(99, 101, 0, 2, false, 2);
    Move(100, 3 + game.player.feet, 100, 3 + game.player.feet);
    EXPECT_EQ(game.player.boxTop, 3);
    EXPECT_EQ(game.player.material, 2);
}

TEST_F(CollisionTest, OnlyBoxesNearTheCameraCount) {
    struct Case {
        float cameraAway;
        bool platform;
        bool floor;
    };
    // The reach depends on the kind of box: a solid one stops counting between 12.7 and 12.9 units
    // from the camera, a platform only between 12.9 and 16.9.
    const Case cases[] = {
        {12.7f, false, true}, {12.9f, false, false}, {12.9f, true, true}, {16.9f, true, false}};
    for (const Case& k : cases) {
        // Starts each row afresh, before its own box is added.
        SetUp();
        AddBox(98, 102, 0, 3, k.platform);
        game.camera.x = 100 + k.cameraAway;
        Move(100, 3 + game.player.feet, 100, 3 + game.player.feet);
        EXPECT_EQ(game.player.boxTop != 0, k.floor) << k.cameraAway << " " << k.platform;
    }
}

TEST_F(CollisionTest, PickupsWithinReachAreOffered) {
    game.session = std::make_unique<LevelSession>();
    game.session->pickups = std::make_unique<Pickups>();
    Pickups& goodies = *game.session->pickups;
    game.player.life = 5;
    goodies.AddGoodie(3, 102.5f, game.player.feet); // exactly 2.5 away: out of reach
    // 2.4 away, so within reach.
    goodies.AddGoodie(3, 97.6f, game.player.feet);
    Move(100, game.player.feet, 100, game.player.feet);
    EXPECT_TRUE(goodies.Slot(1).active);
    EXPECT_FALSE(goodies.Slot(2).active);
    // One step up from 5: only the nearer pickup was used.
    EXPECT_EQ(game.player.life, 6);
}

} // namespace
