// The pads through SDL's game-controller layer, fed by SDL's virtual joysticks as the harness feeds them:
// to SDL they are pads plugged in, pressed and unplugged like real ones.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/InputDevice.h"
#include "engine_test_support.h"

namespace {

using engine::InputSource;
using engine::PadKind;

// A headless engine with the pads started; Frame() ends a frame as the game's loop does.
struct PadRig {
    enginetest::HeadlessEngine h;
    engine::InputDevice input;
    bool started = input.StartPads("");
    void Frame() { h.engine.DoEvents(); }
};

TEST(EnginePads, APadPluggedInIsReadAndItsUnpluggingNoticedOnlyWhileInUse) {
    for (const bool keyboardLast : {false, true}) {
        PadRig r;
        ASSERT_TRUE(r.started);
        EXPECT_FALSE(r.input.IsPadConnected());
        EXPECT_EQ(r.input.GetPadKind(), PadKind::None);
        ASSERT_TRUE(r.input.AttachVirtualPad(1, PadKind::Xbox));
        r.Frame();
        ASSERT_TRUE(r.input.IsPadConnected());
        EXPECT_NE(r.input.GetPadKind(), PadKind::None);
        EXPECT_EQ(r.input.LastInputSource(), InputSource::KeyboardMouse); // plugged in, not yet used
        r.input.SetVirtualPadButton(1, engine::kPadA, true);
        r.Frame();
        EXPECT_TRUE(r.input.IsPadButtonPressed(engine::kPadA));
        EXPECT_FALSE(r.input.IsPadButtonPressed(engine::kPadB));
        EXPECT_EQ(r.input.LastInputSource(), InputSource::Pad);
        if (keyboardLast) r.input.InjectKey(30, true);
        ASSERT_TRUE(r.input.DetachVirtualPad(1));
        r.Frame();
        EXPECT_FALSE(r.input.IsPadConnected());
        EXPECT_FALSE(r.input.IsPadButtonPressed(engine::kPadA));
        EXPECT_EQ(r.input.PadDisconnected(), !keyboardLast) << keyboardLast;
        r.Frame();
        EXPECT_FALSE(r.input.PadDisconnected()) << "the notice lasts one frame";
    }
}

// Held state is read once a frame: a press and its release between two frames must still be seen once,
// and a menu gets both events in order.
TEST(EnginePads, ATapWithinOneFrameReadsAsDownOnceAndQueuesBothEvents) {
    PadRig r;
    ASSERT_TRUE(r.input.AttachVirtualPad(1, PadKind::Xbox));
    r.Frame();
    r.input.ClearPadBuffer();
    r.input.SetVirtualPadButton(1, engine::kPadStart, true);
    r.input.SetVirtualPadButton(1, engine::kPadDpadDown, true);
    SDL_JoystickUpdate(); // SDL sees the presses ...
    r.input.SetVirtualPadButton(1, engine::kPadStart, false);
    r.Frame(); // ... and Start's release before the frame ends
    EXPECT_TRUE(r.input.IsPadButtonPressed(engine::kPadStart));
    EXPECT_TRUE(r.input.IsPadButtonPressed(engine::kPadDpadDown));
    r.Frame();
    EXPECT_FALSE(r.input.IsPadButtonPressed(engine::kPadStart));
    EXPECT_TRUE(r.input.IsPadButtonPressed(engine::kPadDpadDown));
    engine::PadButtonEvent events[8];
    ASSERT_EQ(r.input.GetPadButtonArray(events, 8), 3);
    EXPECT_EQ(events[0].button, engine::kPadStart);
    EXPECT_TRUE(events[0].down);
    EXPECT_EQ(events[1].button, engine::kPadDpadDown);
    EXPECT_EQ(events[2].button, engine::kPadStart);
    EXPECT_FALSE(events[2].down);
    EXPECT_EQ(r.input.GetPadButtonArray(events, 8), 0);
}

TEST(EnginePads, AxesReadAsSticksAndTriggers) {
    struct Case {
        int axis;
        float set, read;
    };
    const Case cases[] = {
        {engine::kPadLeftX, -1, -1},      {engine::kPadLeftY, 0.5f, 0.5f},
        {engine::kPadRightX, 0.8f, 0.8f}, {engine::kPadRightY, 1, 1},
        {engine::kPadLeftTrigger, 0, 0},  {engine::kPadRightTrigger, 0.25f, 0.25f},
        {engine::kPadRightTrigger, 1, 1}, {engine::kPadLeftX, 0, 0},
    };
    PadRig r;
    ASSERT_TRUE(r.input.AttachVirtualPad(1, PadKind::Other));
    r.Frame();
    // At rest a trigger reads 0, not the middle of the joystick's range.
    EXPECT_EQ(r.input.GetPadAxis(engine::kPadLeftTrigger), 0);
    for (const Case& k : cases) {
        ASSERT_TRUE(r.input.SetVirtualPadAxis(1, k.axis, k.set));
        r.Frame();
        EXPECT_NEAR(r.input.GetPadAxis(k.axis), k.read, 2e-4f) << engine::PadAxisName(k.axis) << " " << k.set;
    }
}

TEST(EnginePads, TheLastPadUsedDrives) {
    PadRig r;
    ASSERT_TRUE(r.input.AttachVirtualPad(1, PadKind::Xbox));
    ASSERT_TRUE(r.input.AttachVirtualPad(2, PadKind::Xbox));
    r.Frame();
    r.input.SetVirtualPadButton(1, engine::kPadA, true);
    r.input.SetVirtualPadAxis(1, engine::kPadLeftX, -1);
    r.Frame();
    EXPECT_TRUE(r.input.IsPadButtonPressed(engine::kPadA));
    r.input.SetVirtualPadButton(2, engine::kPadB, true);
    r.Frame();
    // The second pad's press takes over; the first one's held button and stick no longer count.
    EXPECT_TRUE(r.input.IsPadButtonPressed(engine::kPadB));
    EXPECT_FALSE(r.input.IsPadButtonPressed(engine::kPadA));
    EXPECT_EQ(r.input.GetPadAxis(engine::kPadLeftX), 0);
    // A small push on the first pad's other stick is drift, a full one is use.
    r.input.SetVirtualPadAxis(1, engine::kPadRightX, 0.3f);
    r.Frame();
    EXPECT_TRUE(r.input.IsPadButtonPressed(engine::kPadB));
    r.input.SetVirtualPadAxis(1, engine::kPadRightX, 0.9f);
    r.Frame();
    EXPECT_TRUE(r.input.IsPadButtonPressed(engine::kPadA));
    EXPECT_NEAR(r.input.GetPadAxis(engine::kPadLeftX), -1, 1e-4f);
    // The idle pad going away is no news; the driving one's is.
    r.input.DetachVirtualPad(2);
    r.Frame();
    EXPECT_FALSE(r.input.PadDisconnected());
    EXPECT_TRUE(r.input.IsPadConnected());
    r.input.DetachVirtualPad(1);
    r.Frame();
    EXPECT_TRUE(r.input.PadDisconnected());
}

TEST(EnginePads, RumbleReachesTheDrivingPadOnly) {
    PadRig r;
    r.input.Rumble(1, 100); // no pad: nothing happens
    ASSERT_TRUE(r.input.AttachVirtualPad(1, PadKind::Xbox));
    ASSERT_TRUE(r.input.AttachVirtualPad(2, PadKind::Xbox));
    r.Frame();
    r.input.SetVirtualPadButton(2, engine::kPadX, true);
    r.Frame();
    r.input.Rumble(0.5f, 100);
    EXPECT_EQ(r.input.VirtualPadRumbles(1), 0);
    EXPECT_EQ(r.input.VirtualPadRumbles(2), 1);
    r.input.Rumble(0, 100); // no strength is no shake
    EXPECT_EQ(r.input.VirtualPadRumbles(2), 1);
}

// A menu centring the pointer makes the window report a motion there: that is nobody's use of the mouse.
TEST(EnginePads, ThePointerTheEngineCentresLeavesThePadInUse) {
    PadRig r;
    ASSERT_TRUE(r.input.AttachVirtualPad(1, PadKind::Xbox));
    r.Frame();
    r.input.SetVirtualPadButton(1, engine::kPadA, true);
    r.Frame();
    ASSERT_EQ(r.input.LastInputSource(), InputSource::Pad);
    r.input.CentrePointer();
    // The window's report: the centre of the 640 x 480 null display, reached from where SDL last saw it.
    engine::Ctx().input.Motion(320, 240, 310, 230);
    EXPECT_EQ(r.input.LastInputSource(), InputSource::Pad);
    r.input.InjectMouseMove(3, 0);
    EXPECT_EQ(r.input.LastInputSource(), InputSource::KeyboardMouse);
}

TEST(EnginePads, ControlsAreNamedAsSdlNamesThemInAnyCase) {
    struct Case {
        const char* name;
        int button, axis;
    };
    const Case cases[] = {
        {"a", engine::kPadA, -1},
        {"START", engine::kPadStart, -1},
        {"DpLeft", engine::kPadDpadLeft, -1},
        {"rightshoulder", engine::kPadRightShoulder, -1},
        {"RIGHTX", -1, engine::kPadRightX},
        {"lefttrigger", -1, engine::kPadLeftTrigger},
        {"-leftx", -1, -1},
        {"z", -1, -1},
        {"", -1, -1},
        {"averyveryverylongnamethatisnocontrol", -1, -1},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(engine::PadButtonFromName(k.name), k.button) << k.name;
        EXPECT_EQ(engine::PadAxisFromName(k.name), k.axis) << k.name;
    }
    EXPECT_STREQ(engine::PadButtonName(engine::kPadDpadRight), "dpright");
    EXPECT_STREQ(engine::PadAxisName(engine::kPadAxisCount), "");
}

} // namespace
