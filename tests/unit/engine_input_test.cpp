/*
 * Injects keys, buttons and mouse motion into an InputDevice and reads them back as queued events,
 * held state and accumulated movement. The device is never handed to the engine, yet DoEvents ends
 * the frame for it, so the two share state outside both objects; tests that use a device therefore
 * create a HeadlessEngine first. Reading the queue empties it without touching held state, and a
 * tap stays visible until the frame ends. The scan code table is checked on its own, without an
 * engine.
 */
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include "engine/InputDevice.h"
#include "engine/core/ScanCodes.h"
#include "engine_test_support.h"

#include <limits>
#include <tuple>
#include <vector>

namespace {

TEST(EngineInput, KeyEventsComeOutInOrderOnce) {
    enginetest::HeadlessEngine h;
    engine::InputDevice input;
    input.InjectKey(30, true);
    input.InjectKey(57, true);
    input.InjectKey(30, false);
    engine::KeyEvent events[8];
    ASSERT_EQ(input.GetKeyPressedArray(events, 8), 3);
    EXPECT_EQ(events[0].key, 30);
    EXPECT_TRUE(events[0].down);
    EXPECT_EQ(events[1].key, 57);
    EXPECT_EQ(events[2].key, 30);
    EXPECT_FALSE(events[2].down);
    EXPECT_EQ(input.GetKeyPressedArray(events, 8), 0);
    // Key 57 was never released: draining the queue must not lift it.
    EXPECT_TRUE(input.IsKeyPressed(57));
}

// Held state is read once a frame: a press and its release between two frames must still be seen once.
TEST(EngineInput, ATapWithinOneFrameReadsAsDownForThatFrameOnly) {
    struct Case {
        const char* what;
        bool press, release;        // injected before the first frame
        bool downFirst, downSecond; // read in the first and the second frame
    };
    const Case cases[] = {
        {"press and release", true, true, true, false},
        {"press held", true, false, true, true},
        {"nothing", false, false, false, false},
    };
    // A new engine and device for each case, so that no held key carries over.
    for (const Case& k : cases) {
        enginetest::HeadlessEngine h;
        engine::InputDevice input;
        if (k.press) {
            input.InjectKey(30, true);
            input.InjectButton(1, true);
        }
        if (k.release) {
            input.InjectKey(30, false);
            input.InjectButton(1, false);
        }
        // The first pass reads before any DoEvents, the second after one. For a tap the first read
        // is true although the release is already in; the frame's end then drops it.
        for (bool expected : {k.downFirst, k.downSecond}) {
            int x, y;
            bool b1, b2, b3;
            input.GetMouseState(x, y, b1, b2, b3);
            EXPECT_EQ(input.IsKeyPressed(30), expected) << k.what;
            EXPECT_EQ(b1, expected) << k.what;
            EXPECT_FALSE(b2) << k.what;
            h.engine.DoEvents(); // the end of the frame
        }
    }
}

TEST(EngineInput, SmallReadsLeaveTheRestQueued) {
    enginetest::HeadlessEngine h;
    engine::InputDevice input;
    // Queues keys 2 to 6; reads of two give 2 and 3, then 4 and 5, then 6 alone.
    for (int k = 2; k <= 6; ++k)
        input.InjectKey(k, true);
    engine::KeyEvent events[2];
    ASSERT_EQ(input.GetKeyPressedArray(events, 2), 2);
    EXPECT_EQ(events[1].key, 3);
    ASSERT_EQ(input.GetKeyPressedArray(events, 2), 2);
    EXPECT_EQ(events[0].key, 4);
    ASSERT_EQ(input.GetKeyPressedArray(events, 2), 1);
    EXPECT_EQ(events[0].key, 6);
    // A null buffer must give 0 and not be written to.
    EXPECT_EQ(input.GetKeyPressedArray(nullptr, 2), 0);
}

TEST(EngineInput, FullRingKeepsTheNewestEvents) {
    enginetest::HeadlessEngine h;
    engine::InputDevice input;
    // Ten events more than the ring holds, so the ten oldest are lost.
    const int total = engine::InputDevice::kMaxKeyEvents + 10;
    // The remainder keeps codes within 1 to 200, as codes outside 1 to 255 would not be queued.
    for (int i = 0; i < total; ++i)
        input.InjectKey(1 + i % 200, i % 2 == 0);
    // Room for every injected event, so it is the ring and not this buffer that limits the count.
    std::vector<engine::KeyEvent> events(static_cast<size_t>(total));
    const int n = input.GetKeyPressedArray(events.data(), total);
    ASSERT_EQ(n, engine::InputDevice::kMaxKeyEvents);
    // Events 0 to 9 are gone, so the oldest one left is i = 10, key 11.
    EXPECT_EQ(events[0].key, 1 + 10 % 200);
    EXPECT_EQ(events[static_cast<size_t>(n - 1)].key, 1 + (total - 1) % 200);
}

TEST(EngineInput, ClearKeyBufferDropsEventsButNotHeldKeys) {
    enginetest::HeadlessEngine h;
    engine::InputDevice input;
    input.InjectKey(17, true);
    input.ClearKeyBuffer();
    engine::KeyEvent events[4];
    EXPECT_EQ(input.GetKeyPressedArray(events, 4), 0);
    EXPECT_TRUE(input.IsKeyPressed(17));
    // Codes on both sides of the valid range 1 to 255: they must neither read as held nor index
    // outside the key table, and the last check shows that none was queued.
    for (int bad : {0, -3, 256, 1000}) {
        input.InjectKey(bad, true);
        EXPECT_FALSE(input.IsKeyPressed(bad));
    }
    EXPECT_EQ(input.GetKeyPressedArray(events, 4), 0);
}

TEST(EngineInput, MouseMovementAccumulatesUntilRead) {
    enginetest::HeadlessEngine h;
    engine::InputDevice input;
    input.SetRelativeMouse(true);
    input.InjectMouseMove(3, -4);
    input.InjectMouseMove(10, 1);
    input.InjectButton(1, true);
    input.InjectButton(3, true);
    input.InjectButton(3, false);
    int dx, dy, wheel;
    bool b1, b2, b3;
    input.GetMouseStateEx(dx, dy, b1, b2, b3, wheel);
    // Movements add up per axis: 3 + 10 = 13 and -4 + 1 = -3.
    EXPECT_EQ(dx, 13);
    EXPECT_EQ(dy, -3);
    EXPECT_EQ(wheel, 0);
    EXPECT_TRUE(b1);
    EXPECT_FALSE(b2);
    EXPECT_TRUE(b3); // pressed and released within the frame
    // After the read and the end of the frame the movement starts from 0 again. Button 1 is still
    // held and stays down; button 3 was only tapped and goes up.
    h.engine.DoEvents();
    input.GetMouseStateEx(dx, dy, b1, b2, b3, wheel);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    EXPECT_TRUE(b1);
    EXPECT_FALSE(b3);
}

TEST(EngineInput, AbsoluteMouseForMenus) {
    enginetest::HeadlessEngine h;
    engine::InputDevice input;
    input.SetRelativeMouse(false);
    input.InjectMouseAt(320, 200);
    input.InjectButton(2, true);
    int x, y;
    bool b1, b2, b3;
    input.GetMouseState(x, y, b1, b2, b3);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 200);
    EXPECT_FALSE(b1);
    EXPECT_TRUE(b2);
}

TEST(EngineInput, SdlScancodesMapToDirectInputCodes) {
    // The arrows have codes above 127. Keys without a counterpart give 0, which InjectKey ignores,
    // so they produce no event.
    const struct {
        SDL_Scancode sdl;
        int dik;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, 1},     {SDL_SCANCODE_1, 2},       {SDL_SCANCODE_0, 11},
        {SDL_SCANCODE_BACKSPACE, 14}, {SDL_SCANCODE_TAB, 15},    {SDL_SCANCODE_Q, 16},
        {SDL_SCANCODE_P, 25},         {SDL_SCANCODE_RETURN, 28}, {SDL_SCANCODE_LCTRL, 29},
        {SDL_SCANCODE_A, 30},         {SDL_SCANCODE_L, 38},      {SDL_SCANCODE_LSHIFT, 42},
        {SDL_SCANCODE_Z, 44},         {SDL_SCANCODE_M, 50},      {SDL_SCANCODE_SPACE, 57},
        {SDL_SCANCODE_F1, 59},        {SDL_SCANCODE_F10, 68},    {SDL_SCANCODE_UP, 200},
        {SDL_SCANCODE_LEFT, 203},     {SDL_SCANCODE_RIGHT, 205}, {SDL_SCANCODE_DOWN, 208},
        {SDL_SCANCODE_UNKNOWN, 0},    {SDL_SCANCODE_F24, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::DirectInputFromSdl(c.sdl), c.dik) << static_cast<int>(c.sdl);
}

} // namespace

namespace {

// Scripted movements may be as large as an int holds: position and movement stop at the int limits.
TEST(EngineInput, HugeMotionSaturatesInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    enum Step { Move, At };
    // Position and movement both start at 0, and each step is clamped before it is added. Going
    // from kMin to kMax is a difference of 2^32 - 1, which is cut to kMax; added to the kMin
    // already gathered, that gives -1 and not kMax. In the last case nothing is clamped: kMax +
    // kMin is -1.
    const struct {
        const char* what;
        std::vector<std::tuple<Step, int, int>> steps;
        int x, y, dx, dy;
    } cases[] = {
        {"past the top", {{Move, kMax, kMin}, {Move, kMax, kMin}}, kMax, kMin, kMax, kMin},
        {"one past", {{At, kMax - 1, kMin + 1}, {Move, 5, -5}}, kMax, kMin, kMax, kMin},
        {"from one end to the other", {{At, kMin, kMax}, {At, kMax, kMin}}, kMax, kMin, -1, -1},
        {"and back", {{Move, kMax, kMin}, {Move, kMin, kMax}}, -1, -1, -1, -1},
    };
    for (const auto& c : cases) {
        enginetest::HeadlessEngine h;
        engine::InputDevice input;
        for (const auto& [step, a, b] : c.steps)
            step == Move ? input.InjectMouseMove(a, b) : input.InjectMouseAt(a, b);
        int x, y, dx, dy, wheel;
        bool b1, b2, b3;
        // Position is read first; this must not use up the movement that the next call returns.
        input.GetMouseState(x, y, b1, b2, b3);
        input.GetMouseStateEx(dx, dy, b1, b2, b3, wheel);
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(y, c.y) << c.what;
        EXPECT_EQ(dx, c.dx) << c.what;
        EXPECT_EQ(dy, c.dy) << c.what;
    }
}

TEST(EngineInput, InjectedMotionMovesBothPositionAndDelta) {
    enginetest::HeadlessEngine h;
    engine::InputDevice input;
    // An absolute placement also counts as movement, here from (0, 0). The deltas are therefore
    // 100 + 5 = 105 and 50 - 10 = 40, the same as the position.
    input.InjectMouseAt(100, 50);
    input.InjectMouseMove(5, -10);
    int x, y, dx, dy, wheel;
    bool b1, b2, b3;
    input.GetMouseState(x, y, b1, b2, b3);
    EXPECT_EQ(x, 105);
    EXPECT_EQ(y, 40);
    input.GetMouseStateEx(dx, dy, b1, b2, b3, wheel);
    EXPECT_EQ(dx, 105);
    EXPECT_EQ(dy, 40);
}

} // namespace
