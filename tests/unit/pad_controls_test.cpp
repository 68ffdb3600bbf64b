// The player's pad controls: the default bindings of its buttons, sticks and triggers, the right stick's
// aim and the rumble of a hit.
#include <gtest/gtest.h>

#include "game/player/Bindings.h"
#include "game/player/PadResponse.h"

#include <cmath>

namespace {

bool PausedBy(const ControlReadings& controls) {
    return ActionHeld(DefaultBindings(), PlayerAction::Pause, controls);
}

TEST(PadControls, EachDefaultControlAsksForItsActionAloneAndAxesOnlyPastTheirThreshold) {
    struct Case {
        const char* what;
        int button = -1, axis = -1;
        float value = 0;
        SoldierIntent asked;
        bool pause = false;
    };
    const Case cases[] = {
        {"stick left", -1, engine::kPadLeftX, -0.6f, {.walk = -1}},
        {"stick right", -1, engine::kPadLeftX, 0.7f, {.walk = 1}},
        {"stick barely left: its dead zone", -1, engine::kPadLeftX, -0.4f, {}},
        {"stick down walks nowhere", -1, engine::kPadLeftY, 1, {}},
        {"d-pad left", engine::kPadDpadLeft, -1, 0, {.walk = -1}},
        {"d-pad right", engine::kPadDpadRight, -1, 0, {.walk = 1}},
        {"A", engine::kPadA, -1, 0, {.jump = true}},
        {"B", engine::kPadB, -1, 0, {.duck = true}},
        {"right trigger", -1, engine::kPadRightTrigger, 0.6f, {.fire = true}},
        {"right trigger touched", -1, engine::kPadRightTrigger, 0.3f, {}},
        {"left trigger", -1, engine::kPadLeftTrigger, 1, {.bulletTime = true}},
        {"Start", engine::kPadStart, -1, 0, {}, true},
        {"Y is nothing yet", engine::kPadY, -1, 0, {}},
    };
    for (const Case& k : cases) {
        ControlReadings controls;
        if (k.button >= 0) controls.padButton[k.button] = true;
        if (k.axis >= 0) controls.padAxis[k.axis] = k.value;
        const SoldierIntent intent = IntentFromControls(DefaultBindings(), controls);
        EXPECT_EQ(intent.walk, k.asked.walk) << k.what;
        EXPECT_EQ(intent.jump, k.asked.jump) << k.what;
        EXPECT_EQ(intent.duck, k.asked.duck) << k.what;
        EXPECT_EQ(intent.fire, k.asked.fire) << k.what;
        EXPECT_EQ(intent.bulletTime, k.asked.bulletTime) << k.what;
        EXPECT_EQ(PausedBy(controls), k.pause) << k.what;
    }
}

TEST(PadControls, TheRightStickAimsPastARoundDeadZoneMoreFinelyNearIt) {
    const float full = kAimPixelsPerSecond * 16 / 1000; // a full push for 16 ms at sensitivity 1
    struct Case {
        float x, y, frameMs;
        int sensitivity;
        float aimX, aimY;
    };
    const Case cases[] = {
        {0.15f, 0, 16, 1, 0, 0},                         // inside the dead zone
        {0.13f, -0.13f, 16, 1, 0, 0},                    // a diagonal inside it too (0.18 from the middle)
        {1, 0, 16, 1, full, 0},                          // full right
        {0, -1, 16, 1, 0, -full},                        // full up
        {0.6f, 0, 16, 1, full / 4, 0},                   // half of the travel past the dead zone: a quarter
        {0.6f, 0, 32, 1, full / 2, 0},                   // a frame twice as long moves twice as far
        {1, 0, 16, 3, 3 * full, 0},                      // the sensitivity multiplies
        {-0.8f, 0.6f, 16, 1, -0.8f * full, 0.6f * full}, // a full diagonal keeps its direction
        {1, 0, 0, 1, 0, 0},                              // no time, no movement
    };
    for (const Case& k : cases) {
        const AimMove move = StickAim(k.x, k.y, k.frameMs, k.sensitivity);
        EXPECT_NEAR(move.x, k.aimX, 1e-4f)
            << k.x << "," << k.y << " " << k.frameMs << "ms x" << k.sensitivity;
        EXPECT_NEAR(move.y, k.aimY, 1e-4f)
            << k.x << "," << k.y << " " << k.frameMs << "ms x" << k.sensitivity;
    }
}

TEST(PadControls, AHitRumblesShortlyHarderForMoreDamageAndHardestForTheLastPoint) {
    EXPECT_EQ(HitRumble(0, 3).strength, 0);
    const PadRumble one = HitRumble(1, 4), two = HitRumble(2, 3), last = HitRumble(1, 0);
    EXPECT_GT(one.strength, 0);
    EXPECT_GT(two.strength, one.strength);
    EXPECT_EQ(last.strength, 1);
    for (const PadRumble& r : {one, two, last}) {
        EXPECT_GT(r.ms, 0);
        EXPECT_LE(r.ms, 500); // a shake, not a buzz
        EXPECT_LE(r.strength, 1);
    }
}

} // namespace
