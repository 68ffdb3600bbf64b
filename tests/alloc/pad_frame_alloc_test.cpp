// A frame's pad work allocates nothing: the events pumped from two pads, the driving pad read into the
// bindings, the right stick's aim and the menus' event queue. Every C++ allocation of the program is
// counted while the frames run (hence a program of its own).
#include <gtest/gtest.h>

#include "CountingNew.h"

#include "engine/Engine.h"
#include "engine/InputDevice.h"
#include "game/player/Bindings.h"
#include "game/player/PadResponse.h"
#include "game/player/PlayerInput.h"

namespace {

using alloctest::allocations;
using alloctest::counting;

TEST(PadFrame, PumpingAndReadingPadsAllocatesNothing) {
    engine::Engine engine;
    engine.SetVideoBackend(engine::VideoBackend::Null);
    engine.InitWindowed("pads", 64, 64);
    engine::InputDevice input;
    ASSERT_TRUE(input.StartPads(""));
    ASSERT_TRUE(input.AttachVirtualPad(1, engine::PadKind::Xbox));
    ASSERT_TRUE(input.AttachVirtualPad(2, engine::PadKind::PlayStation));
    engine.DoEvents(); // the pads arrive (and are logged) before the count starts
    const BindingTable table = DefaultBindings();
    float sink = 0;
    counting = true;
    for (int frame = 0; frame < 240; ++frame) {
        const int pad = 1 + (frame / 30) % 2;
        input.SetVirtualPadButton(pad, frame % engine::kPadButtonCount, frame % 3 != 0);
        input.SetVirtualPadAxis(pad, frame % engine::kPadAxisCount, static_cast<float>(frame % 5) / 4);
        engine.DoEvents();
        ControlReadings controls;
        ReadPadControls(input, controls);
        const SoldierIntent intent = IntentFromControls(table, controls);
        const AimMove aim =
            StickAim(controls.padAxis[engine::kPadRightX], controls.padAxis[engine::kPadRightY], 16, 3);
        engine::PadButtonEvent events[engine::InputDevice::kMaxPadEvents];
        const int n = input.GetPadButtonArray(events, engine::InputDevice::kMaxPadEvents);
        if (frame % 60 == 59) input.Rumble(0.5f, 100);
        sink += intent.walk + aim.x + static_cast<float>(n) + (input.PadDisconnected() ? 1.0f : 0.0f) +
                static_cast<float>(input.GetPadKind()) + static_cast<float>(input.LastInputSource());
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(input.VirtualPadRumbles(1) + input.VirtualPadRumbles(2), 0) << sink;
}

} // namespace
