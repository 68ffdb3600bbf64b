/*
 * Checks the player's controls layer by layer: key and button readings become a SoldierIntent
 * through a binding table, and single steps then turn an intent into shots, jumps, walking and
 * bullet time. The first tests call IntentFromControls and ActionHeld with a fake keyboard; the
 * later ones set game.player.intent or pass an intent in, run a step and read the shared game
 * state. Table tests that change the world call SetUp again inside the loop, because a step leaves
 * timers, speeds and flags behind that would leak into the next case.
 */
#include "PlayerTestWorld.h"

namespace {

using InputTest = PlayerWorld;

// The fake keyboard holds at most two keys at once, enough for both keys of one action or for two
// opposing ones. KeyDownInTest reads these on every call, so a ControlReadings built earlier, even
// a const one, sees later changes.
int keyDownInTest = 0;
int otherKeyDownInTest = 0;
bool KeyDownInTest(int code) {
    return code == keyDownInTest || code == otherKeyDownInTest;
}

// The intent field an action asks for, read back as a number: walk for the walking actions.
float Asked(const SoldierIntent& intent, PlayerAction action) {
    switch (action) {
    case PlayerAction::Left:
        return intent.walk < 0 ? 1.0f : 0.0f;
    case PlayerAction::Right:
        return intent.walk > 0 ? 1.0f : 0.0f;
    case PlayerAction::Jump:
        return intent.jump ? 1.0f : 0.0f;
    case PlayerAction::Duck:
        return intent.duck ? 1.0f : 0.0f;
    case PlayerAction::Fire:
        return intent.fire ? 1.0f : 0.0f;
    case PlayerAction::BulletTime:
        return intent.bulletTime ? 1.0f : 0.0f;
    // These answer 0 whatever the intent holds; the test for Pause goes through ActionHeld
    // instead.
    case PlayerAction::AimUp:
    case PlayerAction::AimDown:
    case PlayerAction::Pause:
        break;
    }
    return 0;
}

TEST_F(InputTest, EachActionFollowsEitherOfItsKeysOrItsButton) {
    struct Case {
        int code;
        PlayerAction action;
        int twin; // the other key of the same action; 0 none
        int button = 0;
    };
    const Case cases[] = {
        {kKeyW, PlayerAction::Jump, kKeyUp},
        {kKeyUp, PlayerAction::Jump, kKeyW},
        {kKeyS, PlayerAction::Duck, kKeyDown},
        {kKeyDown, PlayerAction::Duck, kKeyS},
        {kKeyA, PlayerAction::Left, kKeyLeft},
        {kKeyLeft, PlayerAction::Left, kKeyA},
        {kKeyD, PlayerAction::Right, kKeyRight},
        {kKeyRight, PlayerAction::Right, kKeyD},
        {0, PlayerAction::Fire, 0, 1},
        {0, PlayerAction::BulletTime, 0, 2},
        {29, PlayerAction::Fire, 0},
        {42, PlayerAction::BulletTime, 0},
    };
    const PlayerAction actions[] = {PlayerAction::Left, PlayerAction::Right, PlayerAction::Jump,
                                    PlayerAction::Duck, PlayerAction::Fire,  PlayerAction::BulletTime};
    const BindingTable table = DefaultBindings();
    for (const Case& k : cases) {
        ControlReadings controls{.keyDown = KeyDownInTest};
        if (k.button != 0) controls.mouseButton[k.button] = true;
        keyDownInTest = k.code;
        otherKeyDownInTest = k.twin;
        // Both keys of the pair are down here: holding the two together must neither cancel nor
        // double the action.
        EXPECT_EQ(Asked(IntentFromControls(table, controls), k.action), 1.0f) << k.code;
        // The twin released while this one is held; space is no key of the player's.
        otherKeyDownInTest = 57;
        const SoldierIntent one = IntentFromControls(table, controls);
        // Exactly one action may answer. A key bound to a second action by mistake shows up here,
        // not in the check above.
        for (PlayerAction a : actions)
            EXPECT_EQ(Asked(one, a), a == k.action ? 1.0f : 0.0f) << k.code << " action " << int(a);
        // Key 57 is still down from above, so the action must go off although the keyboard is not
        // idle.
        keyDownInTest = 0;
        controls.mouseButton[k.button] = false;
        EXPECT_EQ(Asked(IntentFromControls(table, controls), k.action), 0.0f) << k.code;
    }
}

TEST_F(InputTest, BothWalkingKeysCancelAndEscapeAsksForThePause) {
    const BindingTable table = DefaultBindings();
    keyDownInTest = kKeyA;
    otherKeyDownInTest = kKeyRight;
    const ControlReadings controls{.keyDown = KeyDownInTest};
    // A asks for left and the right arrow for right. They cancel to 0 even though they come from
    // different key pairs.
    EXPECT_EQ(IntentFromControls(table, controls).walk, 0);
    EXPECT_FALSE(ActionHeld(table, PlayerAction::Pause, controls));
    keyDownInTest = kKeyEscape;
    EXPECT_TRUE(ActionHeld(table, PlayerAction::Pause, controls));
    // Another table is another set of controls: the arrows alone walk right, not D.
    BindingTable arrows;
    // The count doubles as the next free index: the entry goes into slot 0 and the count becomes
    // 1.
    arrows.entries[arrows.count++] = {PlayerAction::Right, InputControl::Key, kKeyRight};
    keyDownInTest = kKeyD;
    otherKeyDownInTest = 0;
    EXPECT_EQ(IntentFromControls(arrows, controls).walk, 0);
    keyDownInTest = kKeyRight;
    EXPECT_EQ(IntentFromControls(arrows, controls).walk, 1);
}

TEST_F(InputTest, FireSpendsBallsAndPacesTheShootTimer) {
    struct Case {
        const char* what;
        int ammo;
        bool duck, powerup4, latch;
        float slowmo;
        int ammoAfter;
        float shootAfter;
    };
    // The wait after a shot is 0.2 s, rapid fire makes it 0.1 s, and slow motion divides the
    // result: 0.1 / 2 = 0.05. An expected time of 0 means no shoot timer was started. The empty
    // magazine does start one, so its clicks are paced like shots.
    const Case cases[] = {
        {"plain shot", 5, false, false, false, 1, 4, 0.2f},
        {"ducking: no shot, no click", 5, true, false, false, 1, 5, 0},
        {"rapid fire keeps the balls", 5, false, true, false, 1, 5, 0.1f},
        {"slow motion", 5, false, false, false, 2, 4, 0.1f},
        {"slow motion with rapid fire", 5, false, true, false, 2, 5, 0.05f},
        {"empty magazine clicks", 0, false, false, false, 1, 0, 0.2f},
        {"click latch holds fire", 5, false, false, true, 1, 5, 0},
    };
    for (const Case& k : cases) {
        // Without a fresh world the shoot timer left by one case would hold back the shot of the
        // next.
        SetUp();
        game.player.ammo = k.ammo;
        game.player.duck = k.duck;
        game.player.rapidFire = k.powerup4;
        game.player.slowMotion = k.slowmo;
        game.mouse.clickLatch = k.latch;
        game.player.intent.fire = true;
        FireStep();
        EXPECT_EQ(game.player.ammo, k.ammoAfter) << k.what;
        EXPECT_FLOAT_EQ(GetTimer(0, "shoot").time, k.shootAfter) << k.what;
    }
}

// A set latch blocks firing, as the last case above shows; a step in which fire is not asked for
// is what frees it.
TEST_F(InputTest, ReleasedButtonClearsTheClickLatch) {
    game.mouse.clickLatch = true;
    game.player.intent.fire = false;
    FireStep();
    EXPECT_FALSE(game.mouse.clickLatch);
}

TEST_F(InputTest, NoShotWhileTheTimerRuns) {
    game.player.ammo = 5;
    game.player.intent.fire = true;
    // Ammo and intent are those of the plain shot above, so only the running timer can hold this
    // shot back.
    StartTimer(0, "shoot", 0.1f);
    FireStep();
    EXPECT_EQ(game.player.ammo, 5);
}

TEST_F(InputTest, JumpNeedsGroundAndNoDuckOrBuilding) {
    struct Case {
        bool down, inbuilding;
        float vspeed;
        bool jumps;
    };
    const Case cases[] = {
        {false, false, 0, true}, {true, false, 0, false}, {false, true, 0, false}, {false, false, -1, false}};
    for (const Case& k : cases) {
        SetUp();
        game.player.inBuilding = k.inbuilding;
        game.player.vSpeed = k.vspeed;
        // Taken before the step, because the jump's cap is measured from the take-off height: 2.6
        // above it.
        const float y = game.player.y;
        StepSoldier(game.player, {.jump = true, .duck = k.down}, PlayerSurroundings(), game.stepMs);
        EXPECT_EQ(game.player.jumpTopY == y + 2.6f, k.jumps);
        EXPECT_EQ(game.player.vSpeed > 0, k.jumps);
        // Asking for both at once ducks and does not jump.
        EXPECT_EQ(game.player.duck, k.down && k.vspeed == 0);
    }
}

TEST_F(InputTest, WalkingPushesUnlessDuckingAndAPaceHoldsTheSpeed) {
    struct Case {
        const char* what;
        SoldierIntent intent;
        float speedBefore, speedAfter;
    };
    // Per step a push adds 0.8 and friction takes 0.08, so 0 becomes 0.72. Ducking drops the push
    // and doubles the friction: 0.8 - 0.16 = 0.64. A paced walk is a share of the top speed of 3,
    // so -2/3 sets -2 at once and the earlier 0.5 is discarded. A halt wins over a walk of 1.
    const Case cases[] = {
        {"a push right, less friction", {.walk = 1}, 0, 0.8f - 0.08f},
        {"a push left", {.walk = -1}, 0, -0.8f + 0.08f},
        {"no push: friction alone", {}, 0.8f, 0.72f},
        {"ducking: no push, twice the friction", {.walk = 1, .duck = true}, 0.8f, 0.64f},
        {"a pace: the speed at once, less friction", {.walk = -2.0f / 3, .paced = true}, 0.5f, -2 + 0.08f},
        {"a halt after the pace", {.walk = 1, .paced = true, .halt = true}, 0, 0},
    };
    for (const Case& k : cases) {
        SetUp();
        game.player.speed = k.speedBefore;
        StepSoldier(game.player, k.intent, PlayerSurroundings(), game.stepMs);
        EXPECT_FLOAT_EQ(game.player.speed, k.speedAfter) << k.what;
    }
}

TEST_F(InputTest, BulletTimeRampsAndEndsWithTheEnergy) {
    game.player.bulletTimeEnergy = 0.3f;
    game.player.intent.bulletTime = true;
    game.display.glowOn = true;
    BulletTimeStep();
    EXPECT_TRUE(game.player.bulletTime);
    EXPECT_FALSE(game.display.glowOn);
    // A step is 16 ms. Slow motion deepens by 0.1 per ms, from 1 to 2.6, and energy drains by 0.01
    // per ms, from 0.3 to 0.14.
    EXPECT_FLOAT_EQ(game.player.slowMotion, 1 + 16 * 0.1f);
    EXPECT_FLOAT_EQ(game.player.bulletTimeEnergy, 0.3f - 0.16f);
    // 0.14 - 0.16 would be -0.02, so the energy is held at 0 and bullet time ends although the
    // button is still down.
    BulletTimeStep();
    EXPECT_FALSE(game.player.bulletTime); // drained below zero
    EXPECT_EQ(game.player.bulletTimeEnergy, 0);
    const float deepest = game.player.slowMotion;
    BulletTimeStep(); // still held, no energy: eases back
    EXPECT_FALSE(game.player.bulletTime);
    EXPECT_FLOAT_EQ(game.player.slowMotion, deepest - 16 * 0.03f);
}

TEST_F(InputTest, ReleasingTheButtonEndsBulletTimeAndSlowMotionEasesToOne) {
    game.player.bulletTimeEnergy = 10;
    game.player.intent.bulletTime = true;
    BulletTimeStep();
    game.player.intent.bulletTime = false;
    BulletTimeStep();
    EXPECT_FALSE(game.player.bulletTime);
    // Slow motion eases by 0.48 a step, so four steps cover the way from 2.6 to 1. The spare ones
    // show that it stops at exactly 1 and does not go below.
    for (int i = 0; i < 10; ++i)
        BulletTimeStep();
    EXPECT_EQ(game.player.slowMotion, 1.0f);
    // The glow was off during bullet time; it comes back only if the settings ask for it.
    EXPECT_EQ(game.display.glowOn, game.settings.postProcessing == 1);
}

TEST(WrapAngleTest, BringsAnglesIntoOneTurn) {
    // A whole turn is added or taken away: -6 + 360 = 354, 366 - 360 = 6, -186 + 360 = 174.
    const float cases[][2] = {{0, 0}, {-6, 354}, {366, 6}, {180, 180}, {-186, 174}};
    for (const auto& k : cases)
        EXPECT_FLOAT_EQ(WrapAngle(k[0]), k[1]) << k[0];
}

} // namespace
