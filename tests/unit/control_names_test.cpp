#include "engine/core/ScanCodes.h"
#include "gamedata/ControlNames.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace controls = gamedata::controls;

namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// Every name is SDL's own and means the control the game reads: a key through SDL's scancode names and
// the engine's DirectInput table, a pad control through SDL's game-controller names.
TEST(ControlNamesTest, NamesAreSdlsAndMeanTheirControl) {
    for (const controls::Named& n : controls::kNames) {
        SCOPED_TRACE(n.name);
        const std::string name = n.name;
        switch (n.control.kind) {
        case controls::Kind::Key: {
            // Two keys have names of ours: their own characters mean something in a line of config.ini.
            const std::string sdlName = name == "Comma" ? "," : name == "Semicolon" ? ";" : name;
            EXPECT_EQ(engine::DirectInputFromSdl(SDL_GetScancodeFromName(sdlName.c_str())), n.control.code);
            break;
        }
        case controls::Kind::Mouse:
            EXPECT_TRUE(n.control.code >= 1 && n.control.code <= 3);
            break;
        case controls::Kind::PadButton:
            EXPECT_EQ(SDL_GameControllerGetButtonFromString(Lower(name.substr(4)).c_str()), n.control.code);
            break;
        case controls::Kind::PadAxisPlus:
        case controls::Kind::PadAxisMinus: {
            std::string axis = Lower(name.substr(4));
            if (axis.back() == '+' || axis.back() == '-') axis.pop_back();
            EXPECT_EQ(SDL_GameControllerGetAxisFromString(axis.c_str()), n.control.code);
            break;
        }
        }
        controls::Control back;
        ASSERT_TRUE(controls::ControlFromName(Lower(name), back));
        EXPECT_EQ(back, n.control);
        EXPECT_STREQ(controls::NameOf(n.control), n.name);
    }
}

TEST(ControlNamesTest, LinesParseUpToTwoOfEachKind) {
    struct Case {
        const char* line;
        bool ok;
        int keys, pads;
        const char* bad;
    };
    const Case cases[] = {
        {"D, Right", true, 2, 0, ""},
        {"  left ctrl ,pad righttrigger", true, 1, 1, ""},
        {"Mouse Left, Space, Pad A, Pad LeftX-", true, 2, 2, ""},
        {"A, B, C", false, 0, 0, "C"},
        {"Pad A, Pad B, Pad X", false, 0, 0, "Pad X"},
        {"D, Nope", false, 0, 0, "Nope"},
        {"D,", false, 0, 0, ""},
        {"", false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        controls::ActionControls read;
        std::string bad = "?";
        ASSERT_EQ(controls::ParseLine(c.line, read, bad), c.ok);
        EXPECT_EQ(bad, c.bad);
        EXPECT_EQ(read.keyCount, c.keys);
        EXPECT_EQ(read.padCount, c.pads);
    }
}

// Each action's default line reads back as written, keys first: what the launcher and the game write is
// what they read.
TEST(ControlNamesTest, DefaultsRoundTrip) {
    for (int i = 0; i < controls::kActionCount; ++i) {
        SCOPED_TRACE(controls::kActions[i].key);
        const controls::ActionControls defaults = controls::DefaultControls(i);
        EXPECT_GT(defaults.keyCount, 0);
        EXPECT_EQ(controls::LineOf(defaults), controls::kActions[i].defaults);
    }
}
