/*
 * Puts pickups into a pool, collects them by slot number and reads the effect from the global
 * player and his timers. A pickup that was used leaves its slot, while a refused one stays active,
 * so both sides are checked together. The later tests cover how slots are filled, by hand and from
 * a level file.
 */
#include "PlayerTestWorld.h"

#include "TestGameDir.h"

namespace {

class GoodiesTest : public PlayerWorld {
  protected:
    Pickups goodies;
};

TEST_F(GoodiesTest, EachKindAppliesOnlyWhenUsable) {
    struct Case {
        const char* what;
        int kind;
        int clips, lives, life;
        bool removed;
        int clipsAfter, livesAfter, lifeAfter;
    };
    // Clips and lives stop at 5 and life at 8; at the limit the pickup stays. The station, kind
    // 10, fills the clips from 1 straight to 5 and is not used up.
    const Case cases[] = {
        {"magazine", 1, 2, 3, 5, true, 3, 3, 5},
        {"magazine with five clips", 1, 5, 3, 5, false, 5, 3, 5},
        {"life", 2, 2, 3, 5, true, 2, 4, 5},
        {"life at five", 2, 2, 5, 5, false, 2, 5, 5},
        {"health", 3, 2, 3, 5, true, 2, 3, 6},
        {"health at eight", 3, 2, 3, 8, false, 2, 3, 8},
        {"station refills", 10, 1, 3, 5, false, 5, 3, 5},
        {"station with five clips", 10, 5, 3, 5, false, 5, 3, 5},
        {"unknown kind", 9, 2, 3, 5, false, 2, 3, 5},
    };
    for (const Case& k : cases) {
        ASSERT_TRUE(goodies.AddGoodie(k.kind, 100, 1)) << k.what;
        game.player.clips = k.clips;
        game.player.lives = k.lives;
        game.player.life = k.life;
        goodies.CollectGoodie(1);
        EXPECT_EQ(goodies.Slot(1).active, !k.removed) << k.what;
        EXPECT_EQ(game.player.clips, k.clipsAfter) << k.what;
        EXPECT_EQ(game.player.lives, k.livesAfter) << k.what;
        EXPECT_EQ(game.player.life, k.lifeAfter) << k.what;
        // Frees slot 1 if the pickup is still there, so the next row's pickup lands in it again.
        goodies.RemoveGoodie(1);
    }
}

TEST_F(GoodiesTest, PowerUpsStartTheirTimers) {
    struct Case {
        int kind;
        bool Player::*flag;
        const char* timer;
        float seconds;
    };
    const Case cases[] = {{4, &Player::rapidFire, "powerup4counter", 10},
                          {5, &Player::shield, "powerup5counter", 10},
                          {6, &Player::tripleShot, "powerup6counter", 20},
                          {7, &Player::botsFrozen, "powerup7counter", 10}};
    for (const Case& k : cases) {
        goodies.AddGoodie(k.kind, 100, 1);
        goodies.CollectGoodie(1);
        EXPECT_FALSE(goodies.Slot(1).active) << k.kind;
        EXPECT_TRUE(game.player.*k.flag) << k.kind;
        EXPECT_FLOAT_EQ(GetTimer(0, k.timer).time, k.seconds) << k.kind;
    }
    // Collecting the four also leaves godMode on, with its own 10 second timer, besides the flags
    // in the table.
    EXPECT_TRUE(game.player.godMode);
    EXPECT_FLOAT_EQ(GetTimer(0, "godmode_counter").time, 10);
    goodies.AddGoodie(8, 100, 1);
    goodies.CollectGoodie(1);
    EXPECT_EQ(game.player.bulletTimeEnergy, 10);
}

TEST_F(GoodiesTest, SlotsFillLowestFirstAndOverflowIsLost) {
    for (int i = 0; i < Pickups::kSlots; ++i)
        ASSERT_TRUE(goodies.AddGoodie(1, static_cast<float>(i), 2));
    EXPECT_FALSE(goodies.AddGoodie(1, 500, 2));
    // Slot 40 is now the only free one, so the next pickup must go there.
    goodies.RemoveGoodie(40);
    EXPECT_TRUE(goodies.AddGoodie(3, 500, 0));
    EXPECT_EQ(goodies.Slot(40).kind, 3);
    EXPECT_EQ(goodies.Slot(40).y, 1); // flat terrain at 0, floated one unit up
    EXPECT_EQ(goodies.Slot(40).z, 24.76f);
}

TEST_F(GoodiesTest, LoadGoodiesPlacesSectionsInOrder) {
    TestGameDir dir;
    // The sections are out of order and have gaps. They fill slots by rising number: [1] goes to
    // slot 1, [2] to slot 2 and [7] to slot 3. Section [1] has no t and no y, and ends up as kind
    // 1 at height 1.
    dir.Write("lvl/level3/goodies.zqi", "[2]\nx=20\ny=3\nt=10\n[1]\nx=10\n[7]\nx=70\ny=2\nt=4\n");
    goodies.LoadGoodies(LevelFolder{3});
    EXPECT_EQ(goodies.ActiveCount(), 3);
    EXPECT_EQ(goodies.Slot(1).x, 10);
    EXPECT_EQ(goodies.Slot(1).kind, 1);
    EXPECT_EQ(goodies.Slot(1).y, 1);
    EXPECT_EQ(goodies.Slot(2).kind, 10);
    EXPECT_EQ(goodies.Slot(3).x, 70);
    goodies.LoadGoodies(LevelFolder{4}); // no file: nothing
    EXPECT_EQ(goodies.ActiveCount(), 3);
}

} // namespace
