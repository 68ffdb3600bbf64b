// Which controls a tutorial hint pictures for the device used last, under the default and rebound bindings.
#include "game/ui/HintControls.h"
#include "gamedata/BaseTextures.h"
#include "gamedata/ControlPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

namespace controls = gamedata::controls;
using engine::InputSource;

// The defaults with some actions' lines replaced, as config.ini's [keys] would.
BindingTable Rebound(std::initializer_list<std::pair<controls::Action, const char*>> lines) {
    controls::ActionControls table[controls::kActionCount];
    for (int i = 0; i < controls::kActionCount; ++i) {
        table[i] = controls::DefaultControls(i);
        for (const auto& [action, line] : lines) {
            std::string bad;
            if (controls::kActions[i].action != action) continue;
            EXPECT_TRUE(controls::ParseLine(line, table[i], bad)) << bad;
        }
    }
    return BindingsFrom(table);
}

// "A Left | D Right": the groups with their pictures, a key by its name, the mouse as mouse0..3 (the button
// lit), a glyph by its file's name.
std::string Describe(const HintControls& c) {
    std::string text;
    for (int g = 0; g < c.groupCount; ++g) {
        if (g > 0) text += " |";
        const HintGroup& group = c.groups[static_cast<size_t>(g)];
        for (int i = 0; i < group.count; ++i) {
            const HintItem& item = group.items[static_cast<size_t>(i)];
            text += text.empty() ? "" : " ";
            if (item.picture == HintItem::Picture::KeyCap) text += item.name;
            if (item.picture == HintItem::Picture::Mouse) text += "mouse" + std::to_string(item.index);
            if (item.picture == HintItem::Picture::PadGlyph) text += gamedata::kPadGlyphNames[item.index];
        }
    }
    return text;
}

TEST(HintControlsTest, TheHintsActionsOnTheDeviceUsedLast) {
    using A = controls::Action;
    const BindingTable defaults = DefaultBindings();
    const BindingTable rebound = Rebound({{A::Right, "L, Right, Pad Y, Pad RightX+"},
                                          {A::Fire, "Keypad Enter, Mouse Middle, Pad RightShoulder"},
                                          {A::AimUp, "Pad DPUp"},
                                          {A::Duck, "Pad B"}});
    struct Case {
        const char* hint;
        const BindingTable& bindings;
        InputSource device;
        const char* shown;
    };
    constexpr InputSource kKeys = InputSource::KeyboardMouse, kPad = InputSource::Pad;
    const Case cases[] = {
        {"tut_move", defaults, kKeys, "A Left | D Right"},
        {"tut_move", defaults, kPad, "dpad_left lstick_left | dpad_right lstick_right"},
        {"tut_jump", defaults, kKeys, "W Up"},
        {"tut_jump", defaults, kPad, "a"},
        {"tut_duck", defaults, kPad, "b"},
        {"tut_shoot", defaults, kKeys, "mouse0 E Q | mouse1 Left Ctrl"},
        {"tut_shoot", defaults, kPad, "rstick | rtrigger"},
        {"tut_bullettime", defaults, kKeys, "mouse2 Left Shift"},
        {"tut_bullettime", defaults, kPad, "ltrigger"},
        {"tut_targets", defaults, kKeys, ""},
        {"tut_pickups", defaults, kPad, ""},
        {"no_such_hint", defaults, kKeys, ""},
        {"tut_move", rebound, kKeys, "A Left | L Right"},
        {"tut_move", rebound, kPad, "dpad_left lstick_left | y rstick_right"},
        // Aim lifted by a pad button only: the keyboard shows the mouse and the key that lowers it.
        {"tut_shoot", rebound, kKeys, "mouse0 Q | Keypad Enter mouse3"},
        {"tut_shoot", rebound, kPad, "rstick dpad_up | rshoulder"},
        // An action with nothing on the device: no group for it.
        {"tut_duck", rebound, kKeys, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hint) + (c.device == kPad ? " on the pad" : " on the keyboard"));
        EXPECT_EQ(Describe(ControlsForHint(c.hint, c.bindings, c.device)), c.shown);
    }
}

// The content tool leaves the picture free on exactly the cards whose controls the game draws.
TEST(HintControlsTest, TheCardsLeftFreeAreTheHintsWithControls) {
    for (std::string_view hint : gamedata::kPopupImages) {
        const bool free =
            std::ranges::find(gamedata::kPopupsWithControls, hint) != std::end(gamedata::kPopupsWithControls);
        EXPECT_EQ(ControlsForHint(hint, DefaultBindings(), InputSource::KeyboardMouse).groupCount > 0, free)
            << hint;
    }
}

} // namespace
