/*
 * Fires paintballs into hand-placed worlds and checks where they fly, what they hit and what they
 * leave behind. Fire puts a ball into a numbered slot and tests the way from gun to muzzle;
 * UpdateBullets then samples its path, tests it against the world, and frees the slot on a hit or
 * outside the camera window. The samples run one frame behind, so a moving ball only leaves its
 * muzzle in the second update. Tests that need a new world for each case call TearDown and SetUp
 * themselves.
 */
#include "NullGame.h"
#include "PlayerTestWorld.h"
#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/scene3d/World3D.h"
#include "game/combat/ComputerBots.h"
#include "game/combat/Paintballs.h"
#include "game/combat/PracticeTargets.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

// The player stands at x 500 out of the way unless a case needs him; the camera window is around x 100.
class PaintballsTest : public PlayerWorld {
  protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        game.session = std::make_unique<LevelSession>();
        game.session->practiceTargets = std::make_unique<PracticeTargets>();
        game.camera.x = 100;
        game.player.x = 500;
        game.player.y = 5;
        // On level 1 balls pass standing targets; the tests that want one hit switch to level 0
        // after this.
        game.currentLevel = 1;
    }
    // Each SetUp replaces the session, so a reference kept from before a rebuild would dangle. The
    // tests call this again instead.
    PracticeTargets& targets() { return *game.session->practiceTargets; }

    // A ball that sits still at (x, y) once updated: no muzzle distance, no speed (the muzzle point is 0.1
    // above the gun point).
    void Place(float x, float y, int owner = 0) {
        balls.Fire(
            {.x = x, .y = y - 0.1f, .angle = 0, .speed = 0, .muzzle = 0, .colour = kRed, .owner = owner});
    }
    // A target fully up at x with its reference height at y.
    void StandTarget(int n, float x, float y) {
        targets().RaiseDummy(n, 1, x, y - PracticeTargets::kLift, 1000);
        // With 1000 above, one update of 16 ms completes the rise. The step also stays set for the
        // balls updated afterwards.
        game.stepMs = 16;
        targets().UpdateDummies();
    }

    static inline const uint32_t kRed = engine::RGBA(1, 0, 0, 1);
    // SetUp does not empty this, so tests that rebuild the world for each case fire from a local
    // Paintballs instead.
    Paintballs balls;
};

TEST_F(PaintballsTest, FlightSamplesTheStretchOfThePreviousFrame) {
    struct Case {
        float angle, speed, stepMs;
        float dx, dy; // direction of flight
    };
    const Case cases[] = {
        {0, 0.6f, 16, 1, 0}, {90, 0.6f, 16, 0, 1}, {180, 1.0f, 10, -1, 0}, {45, 0.5f, 33, 0.7071f, 0.7071f}};
    for (const Case& k : cases) {
        Paintballs p;
        game.stepMs = k.stepMs;
        p.Fire({.x = 100, .y = 5, .angle = k.angle, .speed = k.speed, .muzzle = 2.4f, .colour = kRed});
        const Ball& b = p.Slot(1);
        ASSERT_TRUE(b.used);
        const float mx = 100 + 2.4f * k.dx, my = 5 + 2.4f * k.dy + 0.1f;
        EXPECT_NEAR(b.startX, mx, 1e-4f);
        EXPECT_NEAR(b.startY, my, 1e-4f);
        p.UpdateBullets();
        const float step = k.speed * k.stepMs * 0.03f;
        for (int j = 1; j <= Ball::kSamples; ++j) { // the first frame: all at the muzzle
            EXPECT_NEAR(b.sampleX[j], mx, 1e-4f) << k.angle;
            EXPECT_NEAR(b.sampleY[j], my, 1e-4f) << k.angle;
        }
        // The distance has already moved on by one step although the samples have not; the next
        // update samples this stretch.
        EXPECT_NEAR(b.dist, step, 1e-5f) << k.angle;
        p.UpdateBullets();
        for (int j = 1; j <= Ball::kSamples; ++j) {
            // Five equal parts of the first step: at 0.288 the samples lie 0.0576, 0.1152 and so
            // on up to 0.288 from the muzzle.
            const float r = step * static_cast<float>(j) / 5;
            EXPECT_NEAR(b.sampleX[j], mx + r * k.dx, 1e-4f) << k.angle << " sample " << j;
            EXPECT_NEAR(b.sampleY[j], my + r * k.dy, 1e-4f) << k.angle << " sample " << j;
        }
        EXPECT_NEAR(b.prevDist, step, 1e-5f);
        EXPECT_NEAR(b.dist, 2 * step, 1e-5f);
    }
    // The figure of a ball fired at 0.6 with 16 ms frames: 0.288 a frame.
    EXPECT_FLOAT_EQ(0.6f * 16 * 0.03f, 0.288f);
}

// The balls have no speed, so each case tests one point. The edges are not exact: x 104.05 is
// within the box's span but too near its side to count, while the ground at 0 already takes a ball
// at y 0.05. The player is hit by his own ball as well as by a bot's.
TEST_F(PaintballsTest, EachHitTestAndWhatItLeaves) {
    enum What { kNothing, kBox, kGround, kTarget, kPlayer };
    struct Case {
        const char* what;
        float x, y;
        int owner;
        int level;
        What hit;
    };
    // A solid box over x 104..108, y 2..6; a platform over x 110..114, y 2..6; a target standing at 94
    // (up to y 6.35); the player at 90, y 5 (his box 88.53..6.35 in y); the ground at 0 (flat).
    const Case cases[] = {
        {"inside the box", 106, 4, 0, 1, kBox},
        {"within 0.1 of the box's side", 104.05f, 4, 0, 1, kNothing},
        {"inside the platform", 112, 4, 0, 1, kNothing},
        {"below the ground", 109, 0.05f, 0, 1, kGround},
        {"just above the ground", 109, 0.15f, 0, 1, kNothing},
        {"on a standing target, level 0", 94.1f, 3, 0, 0, kTarget},
        {"on a standing target, level 1", 94.1f, 3, 0, 1, kNothing},
        {"0.3 beside a target", 94.3f, 3, 0, 0, kNothing},
        {"above a target", 94, 6.4f, 0, 0, kNothing},
        {"the player's own ball in his box", 90.2f, 5, 0, 1, kPlayer},
        {"a bot's ball in the player's box", 90.2f, 5, 1, 1, kPlayer},
        {"above the player's head", 90.2f, 6.4f, 1, 1, kNothing},
    };
    for (const Case& k : cases) {
        // A fresh world for each case, so that a felled target or a hit player does not carry
        // over. The level and the player's position are set after it, because SetUp writes both.
        PaintballsTest::TearDown();
        SetUp();
        game.currentLevel = k.level;
        AddBox(104, 108, 2, 6, false, 2);
        AddBox(110, 114, 2, 6, true);
        StandTarget(1, 94, 5);
        game.player.x = 90;
        Paintballs p;
        p.Fire({.x = k.x,
                .y = k.y - 0.1f,
                .angle = 0,
                .speed = 0,
                .muzzle = 0,
                .colour = kRed,
                .owner = k.owner});
        p.UpdateBullets();
        EXPECT_EQ(p.Slot(1).used, k.hit == kNothing) << k.what;
        // Of these, only the box and the ground keep a mark; a target or the player takes the ball
        // without one.
        EXPECT_EQ(p.MarkCount(), k.hit == kBox || k.hit == kGround ? 1 : 0) << k.what;
        EXPECT_EQ(targets().Slot(1).down, k.hit == kTarget) << k.what;
        EXPECT_EQ(game.player.hit, k.hit == kPlayer) << k.what;
        if (p.MarkCount() == 1) {
            EXPECT_FLOAT_EQ(p.Mark(1).x, k.x) << k.what;
            EXPECT_FLOAT_EQ(p.Mark(1).y, k.y) << k.what;
            EXPECT_EQ(p.Mark(1).colour, kRed) << k.what;
            // Ground marks lie at 90 degrees plus a random turn; box marks at the ball's angle plus one.
            const float base = k.hit == kGround ? 90 : 0;
            EXPECT_GE(p.Mark(1).angle, base) << k.what;
            EXPECT_LT(p.Mark(1).angle, base + 360) << k.what;
        }
    }
}

// There is no UpdateBullets here: Fire itself has to find the crate. From 103.5 the muzzle would
// be at 105.9, inside the crate, and the bot's at 108.5 - 2.5 = 106. From 101 it reaches 103.4,
// short of the side at 104.
TEST_F(PaintballsTest, ACrateBetweenGunAndMuzzleTakesTheBallAtOnce) {
    struct Case {
        const char* what;
        float gunX, angle, muzzle;
        int owner;
        bool hit;
    };
    // A solid crate over x 104..108, y 2..6, fired at from y 4.
    const Case cases[] = {
        {"the player pressed against its left side", 103.5f, 0, 2.4f, 0, true},
        {"a bot pressed against its right side", 108.5f, 180, 2.5f, 1, true},
        {"the player turned away from it", 103.5f, 180, 2.4f, 0, false},
        {"the player out of a gun's reach", 101.0f, 0, 2.4f, 0, false},
    };
    for (const Case& k : cases) {
        PaintballsTest::TearDown();
        SetUp();
        AddBox(104, 108, 2, 6, false, 2);
        Paintballs p;
        p.Fire({.x = k.gunX,
                .y = 4,
                .angle = k.angle,
                .speed = 0.6f,
                .muzzle = k.muzzle,
                .colour = kRed,
                .owner = k.owner});
        EXPECT_EQ(p.Slot(1).used, !k.hit) << k.what;
        ASSERT_EQ(p.MarkCount(), k.hit ? 1 : 0) << k.what;
        if (k.hit) {
            EXPECT_GT(p.Mark(1).x, 104) << k.what;
            EXPECT_LT(p.Mark(1).x, 108) << k.what;
        }
    }
}

TEST_F(PaintballsTest, PlayersBallsHitBotsOnScreenAndBotsBallsPassThem) {
    game.session->bots = std::make_unique<Bots>();
    Bots& bots = *game.session->bots;
    ASSERT_TRUE(bots.AddBot(1, 2, 0, 100, 0, 0, 100));
    Bot& bot = bots.Slot(1);
    const int health = bot.health;
    const int score = game.profiles[0].score;
    struct Case {
        const char* what;
        int owner;
        bool onScreen;
        int hitsSoFar;  // the cases run in order on one bot
        int inFlight;   // balls still flying after the frame, the earlier cases' included
        int firedSoFar; // by the player, for his accuracy
    };
    // One set of balls serves all three cases. The bot's ball keeps flying, so the third case
    // counts two in flight. The off-screen case is last because its ball still sits on the bot and
    // would hit it once onScreen were set again.
    const Case cases[] = {{"a player's ball", 0, true, 1, 0, 1},
                          {"a bot's own ball", 1, true, 1, 1, 1},
                          {"off screen", 0, false, 1, 2, 2}};
    for (const Case& k : cases) {
        bot.onScreen = k.onScreen;
        Place(bot.x, bot.y, k.owner);
        balls.UpdateBullets();
        EXPECT_EQ(bot.health, health - k.hitsSoFar) << k.what;
        EXPECT_EQ(game.profiles[0].score, score + 10 * k.hitsSoFar) << k.what;
        EXPECT_EQ(balls.InFlight(), k.inFlight) << k.what;
        EXPECT_EQ(game.runStats.shotsFired, k.firedSoFar) << k.what;
        EXPECT_EQ(game.runStats.shotsHit, k.hitsSoFar) << k.what;
    }
}

// Each case takes away the winner of the one before, which lets the next in order take the ball.
TEST_F(PaintballsTest, FirstTargetInTestOrderTakesTheBall) {
    // Box, target and player all over the same point: the box wins, then the target, then the player.
    struct Case {
        bool box, target;
        bool boxHit, targetHit, playerHit;
    };
    const Case cases[] = {{true, true, true, false, false},
                          {false, true, false, true, false},
                          {false, false, false, false, true}};
    for (const Case& k : cases) {
        PaintballsTest::TearDown();
        SetUp();
        game.currentLevel = 0;
        if (k.box) AddBox(98, 102, 0, 8);
        if (k.target) StandTarget(1, 100, 5);
        game.player.x = 100;
        Paintballs p;
        p.Fire({.x = 100, .y = 4.9f, .angle = 0, .speed = 0, .muzzle = 0, .colour = kRed});
        p.UpdateBullets();
        EXPECT_FALSE(p.Slot(1).used);
        EXPECT_EQ(p.MarkCount(), k.boxHit ? 1 : 0);
        EXPECT_EQ(targets().Slot(1).down, k.targetHit);
        EXPECT_EQ(game.runStats.shotsHit, k.targetHit ? 1 : 0);
        EXPECT_EQ(game.player.hit, k.playerHit);
    }
}

TEST_F(PaintballsTest, ARisingTargetIsNotHit) {
    game.currentLevel = 0;
    // UpdateDummies is not called, so the target has only begun to rise. On level 0, with a ball
    // right on it, only that keeps it from being hit.
    targets().RaiseDummy(1, 1, 100, 5 - PracticeTargets::kLift, 4);
    Place(100, 4);
    balls.UpdateBullets();
    EXPECT_TRUE(balls.Slot(1).used);
    EXPECT_FALSE(targets().Slot(1).down);
}

TEST_F(PaintballsTest, TheCameraWindowIsTheOnlyLifetime) {
    struct Case {
        float x;
        bool kept;
    };
    const Case cases[] = {
        {100 + 12.8f, false}, {100 + 12.79f, true}, {100 - 12.8f, false}, {100 - 12.79f, true}};
    for (const Case& k : cases) {
        Paintballs p;
        // The window reaches 12.8 to each side and the edge itself is outside: a ball at 112.8 is
        // dropped, one at 112.79 stays.
        p.Fire({.x = k.x, .y = 4.9f, .angle = 0, .speed = 0, .muzzle = 0, .colour = kRed});
        p.UpdateBullets();
        EXPECT_EQ(p.Slot(1).used, k.kept) << k.x;
        EXPECT_EQ(p.Slot(1).onScreen, k.kept) << k.x;
    }
    // A ball flying right leaves the window after (12.8 - 2.4) / 0.288 frames and a little more.
    Paintballs p;
    p.Fire({.x = 100, .y = 5, .angle = 0, .speed = 0.6f, .muzzle = 2.4f, .colour = kRed});
    int frames = 0;
    // The limit turns a ball that never leaves into a failed count rather than an endless loop. On
    // frame 37 sample 5 is at 102.4 + 36 * 0.288 = 112.77, still inside; one step later it is at
    // 113.06.
    while (p.Slot(1).used && frames < 1000) {
        p.UpdateBullets();
        ++frames;
    }
    EXPECT_EQ(frames, 38); // the samples trail the ball by a frame: sample 5 passes 112.8 on frame 38
}

TEST_F(PaintballsTest, ABallGoneWrongIsDropped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Shot shots[] = {
        {.x = 100, .y = 5, .angle = nan, .speed = 0.6f, .muzzle = 2.4f},
        {.x = nan, .y = 5, .angle = 0, .speed = 0.6f, .muzzle = 2.4f},
        {.x = 100, .y = 5, .angle = 0, .speed = inf, .muzzle = 2.4f},
    };
    for (const Shot& s : shots) {
        Paintballs p;
        p.Fire(s);
        // The infinite speed shows only in the second update, as the first still samples the
        // muzzle. Ordered comparisons with NaN are false, so a plain check for being past the
        // window's edge would keep such a ball and its slot for good.
        p.UpdateBullets();
        p.UpdateBullets();
        EXPECT_FALSE(p.Slot(1).used);
        EXPECT_EQ(p.MarkCount(), 0);
    }
}

TEST_F(PaintballsTest, BallsTakeTheLowestFreeSlotAndTheHundredAndFirstIsLost) {
    for (int i = 0; i < Paintballs::kSlots; ++i)
        Place(100, 4);
    EXPECT_EQ(balls.InFlight(), Paintballs::kSlots);
    Place(101, 4);
    EXPECT_EQ(balls.InFlight(), Paintballs::kSlots);
    balls.Slot(40).used = false;
    Place(101, 4);
    EXPECT_FLOAT_EQ(balls.Slot(40).startX, 101);
}

TEST_F(PaintballsTest, TwoBallsHittingInOneFrameAreBothHandled) {
    AddBox(104, 108, 2, 6);
    // Reaches the box in its second frame (0.96 a frame).
    balls.Fire({.x = 103.5f, .y = 3.9f, .angle = 0, .speed = 2, .muzzle = 0, .colour = kRed});
    // Slot 2 hangs in the air between the two hits and has to survive them. Slot 3 is fired just
    // before the second update, so it meets the ground in the same frame in which slot 1 goes from
    // 103.5 to 104.46.
    Place(100, 4);
    balls.UpdateBullets();
    Place(95, 0.05f);
    balls.UpdateBullets();
    EXPECT_FALSE(balls.Slot(1).used);
    EXPECT_TRUE(balls.Slot(2).used);
    EXPECT_FALSE(balls.Slot(3).used);
    EXPECT_EQ(balls.MarkCount(), 2);
}

TEST_F(PaintballsTest, SplatMarksWrapAfterAHundred) {
    struct Case {
        int splats;
        int last;
        int count;
    };
    // Mark numbers run from 1 to 100 and start over: splat 250 goes to mark 50, and the count
    // stays at 100.
    const Case cases[] = {{1, 1, 1}, {100, 100, 100}, {101, 1, 100}, {250, 50, 100}};
    for (const Case& k : cases) {
        Paintballs p;
        for (int i = 1; i <= k.splats; ++i)
            p.AddSplat(kRed, 0, 3, static_cast<float>(i));
        EXPECT_EQ(p.LastMark(), k.last) << k.splats;
        EXPECT_EQ(p.MarkCount(), k.count) << k.splats;
        EXPECT_FLOAT_EQ(p.Mark(k.last).x, static_cast<float>(k.splats)) << k.splats;
    }
}

// Alpha is the top byte and stops at 0: 0xFF - 76 = 0xB3, while 0x40 is less than 76. Subtracting
// 76 << 24 from the whole number would wrap that one round to 0xF4112233, nearly opaque. The
// colour bytes stay as they were.
TEST(PaintballMarks, AlphaIsLoweredWithoutBorrowing) {
    struct Case {
        uint32_t colour, amount, expected;
    };
    const Case cases[] = {
        {0xFF112233u, 76, 0xB3112233u},
        {0x40112233u, 76, 0x00112233u},
        {0x4C112233u, 76, 0x00112233u},
        {0x00FFFFFFu, 76, 0x00FFFFFFu},
    };
    for (const Case& k : cases)
        EXPECT_EQ(LowerAlpha(k.colour, k.amount), k.expected) << std::hex << k.colour;
}

// Over the null engine with an empty game folder: every image is missing.
TEST(PaintballDrawing, MissingImagesDrawNothingAndAreLoggedOnce) {
    NullGame engine;
    const std::string log = engine.dir.File("debug.log").string();
    game.engine->SetLogging(true);
    game.engine->SetDebugFile(log);
    game.camera.x = 100;
    game.player.x = 500;
    {
        Paintballs balls;
        balls.Fire({.x = 100, .y = 5, .angle = 0, .speed = 0.6f, .muzzle = 2.4f, .colour = 0xFFFF0000u});
        balls.UpdateBullets();
        balls.AddSplat(0xFFFF0000u, 0, 3, 100);
        // Cleared here so that the count below covers DrawBullets alone. Three frames would repeat
        // the log line if it were not held to one.
        engine::World3D().recorder.Clear();
        for (int frame = 0; frame < 3; ++frame)
            balls.DrawBullets();
        EXPECT_EQ(engine::World3D().recorder.Count(), 0);
        EXPECT_EQ(balls.InFlight(), 1); // the level plays on
    }
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    for (const char* key : {"KulaTex", "BulletMarkTex0", "BulletMarkTex1"}) {
        // The space after the key keeps a longer name with the same beginning from matching.
        const std::string line = std::string("Brak tekstury ") + key + " ";
        const std::string all = text.str();
        const size_t first = all.find(line);
        EXPECT_NE(first, std::string::npos) << key;
        // If the line was not found, first + 1 wraps to 0 and this searches from the start,
        // finding nothing again; only the check above fails.
        EXPECT_EQ(all.find(line, first + 1), std::string::npos) << key;
    }
}

} // namespace
