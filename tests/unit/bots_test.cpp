// The computer soldiers: their types, their decisions, their deaths, their bodies and their files.
#include "NullGame.h"
#include "PlayerTestWorld.h"
#include "TestGameDir.h"
#include "game/combat/ComputerBots.h"
#include "game/core/Random.h"

#include <cmath>
#include <string>

namespace {

class BotsTest : public PlayerWorld {
  protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        SetFixedSeed(7);
        Randomize();
        game.session = std::make_unique<LevelSession>();
        game.session->info.minX = 0;
        game.session->info.maxX = 1024;
        game.session->pickups = std::make_unique<Pickups>();
        game.session->bots = std::make_unique<Bots>();
        balls = {};
    }
    static Bots& TheBots() { return *game.session->bots; }
    // A bot of the type standing on the terrain (height 0) at x, facing left.
    static Bot& Place(float x, int type = 1, int notice = 100, int standStill = 0) {
        EXPECT_TRUE(TheBots().AddBot(1, type, 0, notice, standStill, 0, x));
        for (int i = Bots::kSlots; i >= 1; --i)
            if (TheBots().Slot(i).active) return TheBots().Slot(i);
        return TheBots().Slot(1);
    }
    // The player's balls the probe shows the bots: slot 1 only.
    struct Ball {
        bool flying = false;
        float x = 0, y = 0;
    };
    static Ball balls;
    static bool Probe(int slot, float& x, float& y) {
        if (slot != 1 || !balls.flying) return false;
        x = balls.x;
        y = balls.y;
        return true;
    }
};
BotsTest::Ball BotsTest::balls;

TEST_F(BotsTest, EveryTypeGetsItsRowOfTheTable) {
    struct Case {
        int type;
        int health;
        float walkMode, turnSpeed, fireIntervalS, ballSpeed;
        int head, arms, torso;
    };
    const Case cases[] = {
        {1, 1, 1.0f, 0.5f, 2.0f, 0.2f, 6, 4, 4},  {2, 2, 2.0f, 2.0f, 1.5f, 0.25f, 7, 5, 5},
        {3, 3, 2.0f, 2.0f, 1.0f, 0.3f, 8, 6, 6},  {4, 4, 2.0f, 3.0f, 0.75f, 0.35f, 9, 7, 7},
        {5, 5, 2.0f, 3.5f, 0.5f, 0.4f, 10, 8, 8},
    };
    for (const Case& k : cases) {
        const Bot& b = Place(50.0f + static_cast<float>(k.type), k.type);
        EXPECT_EQ(b.health, k.health) << k.type;
        EXPECT_FLOAT_EQ(b.walkMode, k.walkMode) << k.type;
        EXPECT_FLOAT_EQ(b.turnSpeed, k.turnSpeed) << k.type;
        EXPECT_FLOAT_EQ(b.fireIntervalS, k.fireIntervalS) << k.type;
        EXPECT_FLOAT_EQ(b.ballSpeed, k.ballSpeed) << k.type;
        EXPECT_EQ(b.headStyle, k.head) << k.type;
        EXPECT_EQ(b.armsStyle, k.arms) << k.type;
        EXPECT_EQ(b.torsoStyle, k.torso) << k.type;
        EXPECT_EQ(b.legsStyle, 0) << k.type;
        EXPECT_TRUE(b.canDuck) << k.type;
        EXPECT_FLOAT_EQ(b.feet, 1.47f) << k.type;
        EXPECT_FLOAT_EQ(b.y, b.feet) << k.type; // y 0 stands it on the terrain
        EXPECT_EQ(GetAnimName(static_cast<int>(&b - &TheBots().Slot(0))), "walk") << k.type;
    }
    // Slots are numbered from 1 and each lies a little nearer the camera than the one before.
    EXPECT_FLOAT_EQ(TheBots().Slot(1).z, 24.93f - 1.0f / 500);
    EXPECT_FLOAT_EQ(TheBots().Slot(5).z, 24.93f - 5.0f / 500);
    // A standing bot waits; an unknown type leaves the slot's type fields as they were.
    EXPECT_FLOAT_EQ(Place(70, 3, 100, 1).walkMode, 0);
    const Bot& odd = Place(80, 9);
    EXPECT_EQ(odd.health, 0);
    EXPECT_FALSE(odd.canDuck);
}

TEST_F(BotsTest, SlotsRunOutAtOneHundredAndDyingSlotsAreReused) {
    for (int i = 1; i <= Bots::kSlots; ++i)
        ASSERT_TRUE(TheBots().AddBot(0, 1, 0, 100, 0, 0, static_cast<float>(i)));
    EXPECT_FALSE(TheBots().AddBot(0, 1, 0, 100, 0, 0, 500));
    TheBots().KillBot(7);
    EXPECT_TRUE(TheBots().Slot(7).dying);
    EXPECT_TRUE(TheBots().AddBot(0, 2, 0, 100, 0, 0, 500));
    EXPECT_TRUE(TheBots().Slot(7).active);
    EXPECT_FALSE(TheBots().Slot(7).dying); // its death ends at once
    EXPECT_FLOAT_EQ(TheBots().Slot(7).x, 500);
}

TEST_F(BotsTest, ThinksOnlyOnScreenWithinNoticeAndUnfrozen) {
    struct Case {
        const char* what;
        float botX;
        int notice;
        bool frozen;
        bool thinks;
    };
    // The camera stands at 102.5.
    const Case cases[] = {
        {"near, fresh", 108, 100, false, true},
        {"notice 0 never passes", 108, 0, false, false},
        {"negative notice never passes", 108, -5, false, false},
        {"off screen", 116, 100, false, false},
        {"power-up 7 runs", 108, 100, true, false},
    };
    for (const Case& k : cases) {
        SetUp();
        game.player.botsFrozen = k.frozen;
        Bot& b = Place(k.botX, 5, k.notice);
        b.dir = 0;
        game.player.y = 10; // above the bot: a thinking bot turns its aim up
        TheBots().ThinkBots();
        EXPECT_EQ(b.notice == 100, k.thinks || k.notice == 100) << k.what;
        EXPECT_EQ(b.angle > 0, k.thinks) << k.what;
        EXPECT_EQ(b.dir, k.thinks ? 1 : 0) << k.what; // it turns to the player, who is to its left
        EXPECT_EQ(b.playerDx != 0, k.thinks) << k.what;
        EXPECT_EQ(b.onScreen, k.botX < 115.3f) << k.what;
    }
}

TEST_F(BotsTest, TurnsTowardThePlayerAtItsTypesRate) {
    struct Case {
        float angle, target, turnSpeed;
        float after;
    };
    // One 16 ms step turns 0.32 x turnSpeed degrees.
    const Case cases[] = {
        {0, 10, 1, 0.32f},      {0, 10, 3.5f, 1.12f},
        {10, -5, 2, 9.36f},     {3.2f, 3.4f, 1, 3.2f}, // the same whole degree: no turn
        {2.9f, 3.1f, 3, 2.9f},                         // rounds to 3 both ways
        {2.4f, 3.0f, 5, 2.4f},                         // overshoots to 4 and comes back
        {2.5f, 3.0f, 1, 2.82f},                        // 2.5 rounds to the even 2: still a degree to go
    };
    for (const Case& k : cases) {
        Bot b;
        b.angle = k.angle;
        b.targetAngle = k.target;
        b.turnSpeed = k.turnSpeed;
        Bot& slot = TheBots().Slot(1);
        slot = b;
        game.stepMs = 16;
        // Through a thinking step, with the player placed so the target is the case's.
        slot.active = true;
        slot.notice = 100;
        slot.x = 108;
        slot.y = 0;
        slot.top = 0;
        game.player.top = 0;
        game.player.x = 100;
        game.player.y = 8 * std::tan(k.target * 3.14159265f / 180);
        slot.dir = 1;
        TheBots().ThinkBots();
        EXPECT_NEAR(slot.targetAngle, k.target, 1e-3) << k.angle << " -> " << k.target;
        EXPECT_NEAR(slot.angle, k.after, 1e-4) << k.angle << " -> " << k.target;
    }
}

TEST_F(BotsTest, FiresWhenAimedReadyAndStandingAndRestartsTheShootTimer) {
    struct Case {
        const char* what;
        int type;
        float err;
        bool ducking, timerRunning;
        bool timerRestarted;
    };
    const Case cases[] = {
        {"type 1 within 28 degrees", 1, 27.5f, false, false, true},
        {"type 1 at 28 degrees", 1, 28.5f, false, false, false},
        {"type 5 within 20 degrees", 5, 19.5f, false, false, true},
        {"type 5 at 20 degrees", 5, 20.5f, false, false, false},
        {"ducking", 3, 0, true, false, false},
        {"shoot timer still running", 3, 0, false, true, false},
    };
    for (const Case& k : cases) {
        SetUp();
        Bot& b = Place(110, k.type);
        const int i = static_cast<int>(&b - &TheBots().Slot(0));
        // Aim already k.err below a target straight ahead; too slow a turn to close it.
        b.angle = -k.err;
        b.turnSpeed = 0;
        b.intent.duck = k.ducking;
        StartTimer(i, "bulletduck", k.ducking ? 1.5f : 0);
        if (k.timerRunning) StartTimer(i, "shoot", 0.3f);
        game.player.y = b.y;
        TheBots().ThinkBots();
        const float expected = k.timerRestarted ? b.fireIntervalS : (k.timerRunning ? 0.3f : 0);
        EXPECT_FLOAT_EQ(GetTimer(i, "shoot").time, expected) << k.what;
    }
}

TEST_F(BotsTest, TouchingAThinkingBotHitsThePlayerEveryFrame) {
    struct Case {
        float botX;
        bool frozen;
        bool hit;
    };
    const Case cases[] = {
        {102.4f, false, true}, {102.6f, false, false}, {101, true, false}, {98, false, true}};
    for (const Case& k : cases) {
        SetUp();
        game.player.botsFrozen = k.frozen;
        game.player.y = 1.47f;
        Place(k.botX, 2);
        for (int frame = 0; frame < 3; ++frame) {
            game.player.hit = false;
            TheBots().ThinkBots();
            EXPECT_EQ(game.player.hit, k.hit) << k.botX << " frame " << frame;
        }
    }
}

TEST_F(BotsTest, AStandingBotStartsWalkingWhenThePlayerComesNear) {
    const float xs[] = {103.9f, 104.1f};
    for (float x : xs) {
        SetUp();
        const Bot& b = Place(x, 2, 100, 1);
        TheBots().ThinkBots();
        EXPECT_FLOAT_EQ(b.walkMode, x < 104 ? 1.0f : 0.0f) << x;
    }
}

TEST_F(BotsTest, EachTypeDucksWithChanceTypeOverSix) {
    constexpr int kTrials = 6000;
    for (int type = 1; type <= kBotTypes; ++type) {
        SetUp();
        TheBots().SetBallProbe(Probe);
        Bot& b = Place(108, type);
        int ducks = 0;
        for (int trial = 0; trial < kTrials; ++trial) {
            StartTimer(1, "bulletduck", 0);
            b.intent.duck = false;
            balls = {true, b.x - 1.5f, b.y};
            TheBots().ThinkBots();
            ducks += b.intent.duck ? 1 : 0;
            // Not ducking means no new decision for a second.
            EXPECT_FLOAT_EQ(GetTimer(1, "bulletduck").time, b.intent.duck ? 1.5f : 1.0f);
        }
        const double rate = static_cast<double>(ducks) / kTrials;
        EXPECT_NEAR(rate, type / 6.0, 0.025) << "type " << type;
    }
}

TEST_F(BotsTest, DodgesOnlyNearBallsFromAfarAndStandsUpAgain) {
    TheBots().SetBallProbe(Probe);
    Bot& b = Place(108, 5);
    balls = {true, b.x - 2.5f, b.y}; // too far away to worry about
    TheBots().ThinkBots();
    EXPECT_FLOAT_EQ(GetTimer(1, "bulletduck").time, 0);
    b.x = 103; // the player within 4: no dodging at all
    balls = {true, b.x, b.y};
    TheBots().ThinkBots();
    EXPECT_FLOAT_EQ(GetTimer(1, "bulletduck").time, 0);
    // A duck ends when its timer runs out, and a short pause follows.
    b.x = 108;
    b.intent.duck = true;
    balls = {};
    TheBots().ThinkBots();
    EXPECT_FALSE(b.intent.duck);
    EXPECT_FLOAT_EQ(GetTimer(1, "bulletduck").time, 0.15f);
}

TEST_F(BotsTest, KillDropsByTypeAndDraws) {
    struct Case {
        int type, drop, r, s;
        int kind;
    };
    const Case cases[] = {
        {2, 6, 1, 1, 6}, {5, 8, 0, 2, 8}, // a set drop and nothing more
        {1, 0, 0, 0, 1}, {5, 0, 0, 2, 1}, // r = 0: a magazine
        {2, 0, 1, 0, 0}, {3, 0, 2, 1, 0}, // weak bots drop nothing else
        {4, 0, 1, 0, 1}, {5, 0, 1, 1, 3}, {5, 0, 2, 2, 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(BotDropKind(k.type, k.drop, k.r, k.s), k.kind)
            << "type " << k.type << " drop " << k.drop << " r " << k.r << " s " << k.s;
}

TEST_F(BotsTest, KillingGivesEnergyStartsTheDeathAndDropsItsPickup) {
    game.player.bulletTimeEnergy = 2;
    ASSERT_TRUE(TheBots().AddBot(1, 3, 5, 100, 0, 0, 110));
    Bot& b = TheBots().Slot(1);
    b.speed = 2;
    EXPECT_FALSE(TheBots().HitBot(1));
    EXPECT_FALSE(TheBots().HitBot(1));
    EXPECT_TRUE(TheBots().HitBot(1));
    EXPECT_FALSE(b.active);
    EXPECT_TRUE(b.dying);
    EXPECT_FLOAT_EQ(b.speed, 0);
    EXPECT_FLOAT_EQ(b.deathX, 110);
    EXPECT_FLOAT_EQ(GetTimer(1, "kill").time, 1.0f);
    EXPECT_FLOAT_EQ(game.player.bulletTimeEnergy, 2.5f);
    EXPECT_EQ(game.session->pickups->ActiveCount(), 1);
    EXPECT_EQ(game.session->pickups->Slot(1).kind, 5);
    // A dead bot is not killed twice.
    TheBots().KillBot(1);
    EXPECT_FALSE(TheBots().HitBot(1));
    EXPECT_FLOAT_EQ(game.player.bulletTimeEnergy, 2.5f);
    EXPECT_EQ(game.session->pickups->ActiveCount(), 1);
}

TEST_F(BotsTest, ADyingBotSlidesBackFadesAndFreesItsSlot) {
    Bot& b = Place(110, 2);
    b.dir = 0;
    TheBots().KillBot(1);
    float lastX = b.x;
    int frames = 0;
    while (b.dying && frames < 200) {
        TheBots().MoveBots();
        TheBots().DrawBots();
        UpdateTimers();
        EXPECT_LE(b.x, lastX);
        lastX = b.x;
        ++frames;
    }
    EXPECT_FALSE(b.dying);
    EXPECT_NEAR(frames, 1000 / 16, 2); // one second of game time
    // Five units a second at first, less friction, slowing to rest with the timer.
    EXPECT_NEAR(110 - b.x, 2.38f, 0.1f);
}

// The body through the soldier-body core.
TEST_F(BotsTest, WalksFallsLandsAndMeetsBoxes) {
    struct Case {
        const char* what;
        float x, y, speed;
        bool duck;
        int frames;
        float xAfter, yAfter;
        int material;
    };
    AddBox(120, 124, 0, 3, false, 2);   // a wall
    AddBox(140, 146, 0, 2, false, 3);   // a block to walk off
    AddBox(160, 170, 4, 4.2f, true, 5); // two platforms, the lower last in file order
    AddBox(160, 170, 2.8f, 3, true, 6);
    const Case cases[] = {
        {"walks and slows by friction", 100, 1.47f, 3, false, 1, 100 + 0.002f * (3 - 0.08f) * 16, 1.47f, 0},
        {"ducking stands still", 100, 1.47f, 3, true, 1, 100, 1.47f, 0},
        {"stopped by a wall", 119.5f, 1.47f, 3, false, 1, 119.5f, 1.47f, 0},
        {"on a block", 143, 3.47f, 0, false, 1, 143, 3.47f, 3},
        {"walks off the block, falls and lands", 146.4f, 3.47f, 3, false, 60, 147.0f, 1.47f, 0},
        {"highest of two platforms", 165, 5.67f, 0, false, 1, 165, 5.67f, 6},
    };
    for (const Case& k : cases) {
        Bots& bots = TheBots();
        Bot& b = bots.Slot(1);
        b = Bot{};
        b.who = 1;
        b.feet = 1.47f;
        b.vSpeed = 0;
        b.active = true;
        b.x = b.oldX = k.x;
        b.y = b.oldY = k.y;
        b.speed = k.speed;
        b.intent.duck = k.duck;
        bool fell = false, landed = false;
        for (int f = 0; f < k.frames; ++f) {
            if (k.duck) b.speed = k.speed;
            bots.MoveBot(1);
            fell = fell || b.vSpeed < 0;
            landed = landed || (fell && b.vSpeed == 0);
        }
        if (k.frames > 1) {
            EXPECT_TRUE(fell && landed) << k.what;
            EXPECT_GT(b.x, 146.5f) << k.what;
        } else {
            EXPECT_NEAR(b.x, k.xAfter, 1e-4) << k.what;
        }
        EXPECT_NEAR(b.y, k.yAfter, 1e-4) << k.what;
        EXPECT_EQ(b.material, k.material) << k.what;
    }
}

TEST(BotFiles, BadValuesAreMendedOrLeftOut) {
    TestGameDir dir;
    InitAnimations();
    std::string text;
    const char* sections[] = {
        "[1]\nx=50\nt=0\n",      // type clamped to 1
        "[2]\nx=60\nt=9\nd=0\n", // type clamped to 5
        "[3]\nx=nan\n",          // left out
        "[4]\nx=70\ny=inf\n",    // left out
        "[5]\nx=1e30\n",         // left out
        "[6]\nx=80\ny=5\nt=3\np=1\nv=40\ng=4\n",
    };
    for (const char* s : sections)
        text += s;
    dir.Write("lvl/level1/cpu.zqi", text);
    std::string many;
    for (int i = 1; i <= 120; ++i)
        many += "[" + std::to_string(i) + "]\nx=" + std::to_string(100 + i) + "\n";
    dir.Write("lvl/level2/cpu.zqi", many);
    dir.Write("lvl/level2/cpu2.zqi", many);
    dir.Write("lvl/level3/cpu2.zqi", many); // a second wave without a first: nothing

    Bots bots;
    bots.LoadBots(LevelFolder{1}, false);
    EXPECT_EQ(bots.LiveCount(), 3);
    EXPECT_EQ(bots.Slot(1).type, 1);
    EXPECT_EQ(bots.Slot(2).type, 5);
    EXPECT_EQ(bots.Slot(2).dir, 0);
    EXPECT_FLOAT_EQ(bots.Slot(3).x, 80);
    EXPECT_FLOAT_EQ(bots.Slot(3).y, 5);
    EXPECT_EQ(bots.Slot(3).notice, 40);
    EXPECT_EQ(bots.Slot(3).drop, 4);
    EXPECT_FLOAT_EQ(bots.Slot(3).walkMode, 0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(std::isfinite(bots.Slot(i).x) && std::isfinite(bots.Slot(i).y)) << i;

    Bots full;
    full.LoadBots(LevelFolder{2}, false);
    EXPECT_EQ(full.LiveCount(), Bots::kSlots); // sections past 100 are not read
    EXPECT_FLOAT_EQ(full.Slot(100).x, 200);
    full.LoadBots(LevelFolder{2}, true); // every slot taken: the second wave places nobody
    EXPECT_EQ(full.LiveCount(), Bots::kSlots);
    EXPECT_FLOAT_EQ(full.Slot(1).x, 101);

    Bots none;
    none.LoadBots(LevelFolder{3}, true);
    none.LoadBots(LevelFolder{4}, false);
    EXPECT_EQ(none.LiveCount(), 0);
}

} // namespace

namespace {

TEST_F(BotsTest, TheHarnessGodModeKeepsTouchesFromHurting) {
    struct Case {
        bool invulnerable;
        int lifeAfter;
    };
    const Case cases[] = {{false, 4}, {true, 5}};
    for (const Case& k : cases) {
        SetUp();
        game.invulnerable = k.invulnerable;
        game.player.y = 1.47f;
        Place(101, 1);
        TheBots().ThinkBots();
        ASSERT_TRUE(game.player.hit);
        UpdatePlayer();
        EXPECT_EQ(game.player.life, k.lifeAfter) << k.invulnerable;
    }
}

} // namespace

namespace {

TEST_F(BotsTest, StepPuffsRiseForEveryWalkingBotOnOrOffScreen) {
    struct Case {
        float x;
        bool onScreen;
    };
    const Case cases[] = {{106, true}, {300, false}};
    NullGame engine; // the particles and the bots' meshes need the engine objects; they survive SetUp
    for (const Case& k : cases) {
        SetUp();
        game.session->particles = std::make_unique<ParticleSystem>();
        Bot& b = Place(k.x, 2);
        TheBots().ThinkBots();
        EXPECT_EQ(b.onScreen, k.onScreen) << k.x;
        int puffs = 0;
        for (int frame = 0; frame < 60; ++frame) {
            b.speed = 2; // keeps walking against friction
            TheBots().MoveBot(1);
            puffs = std::max(puffs, game.session->particles->ActiveCount());
        }
        EXPECT_GT(puffs, 0) << k.x;
        EXPECT_NE(AnimFrame(1, kLegs), 30) << k.x; // walking, not ducking
        TheBots().DrawBots();                      // with meshes: posed and recorded
        EXPECT_TRUE(b.active) << k.x;
    }
    game.session.reset(); // before the engine objects go
}

} // namespace
