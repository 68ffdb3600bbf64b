/*
 * Checks the way of the settings from config text to the positions of the launcher's controls and
 * back to text. ChoicesFrom parses the text and lets ReadChoices apply defaults and limits; the
 * text functions give what the window shows; ConfigValues compares two sets of choices and returns
 * assignments for the differences. Written looks up one key after making the earlier choices
 * differ, while Lines keeps the whole result with its order.
 */
#include "gamedata/LocaleLanguage.h"
#include "gamedata/SettingsTable.h"
#include "launcher/LauncherSettings.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using launcher::Detail;
using launcher::Display;
using launcher::LauncherChoices;

// The desktop's language decides when the config names none that is known. It is fixed to English
// here unless a test passes another, so results do not depend on the machine.
LauncherChoices ChoicesFrom(const std::string& config, std::string_view desktop = gamedata::kEnglish) {
    platform::IniFile ini;
    ini.LoadFromText(config);
    return launcher::ReadChoices(ini, desktop);
}

// What "Start game" writes for controls the player set to these positions (from a window that first
// showed other positions everywhere).
std::string Written(const LauncherChoices& choices, const std::string& key) {
    // ConfigValues leaves out what is equal in both sets, so the earlier choices must differ from
    // the later ones for a key to appear. -1 is no position that reading gives; display and vsync
    // have no such spare value and are derived from the later choices instead. Pad sensitivity and
    // language keep their initial values, so their keys may be missing from the result.
    LauncherChoices before;
    before.resX = before.resY = -1;
    before.display = choices.display == Display::Window ? Display::Desktop : Display::Window;
    // If the later detail is None as well, the two are equal and the key is not written. The test
    // of gfx_detail=7 relies on this.
    before.detail = Detail::None;
    before.sensitivity = before.gamma = before.sfxVolume = before.musicVolume = before.maxFps = -1;
    before.renderScale = -1;
    before.vsync = !choices.vsync;
    for (const platform::IniAssignment& value : launcher::ConfigValues(before, choices))
        if (value.key == key) return value.value;
    return "(not written)";
}

TEST(LauncherSettingsTest, GammaRoundTrips) {
    struct Case {
        std::string inFile;
        int position;
        std::string shown;
    };
    // A position counts tenths of gamma: 1.25 is 12.5 tenths and goes to 12, 1.35 is 13.5 and goes
    // to 14. The slider runs from 10 to 15, so 3 is held at 15 and 0.2 at 10.
    const Case cases[] = {
        {"1.25", 12, "1.2"}, // halves go to the even neighbour
        {"1.35", 14, "1.4"}, {"1", 10, "1"}, {"1.5", 15, "1.5"}, {"3", 15, "1.5"}, // kept inside the slider
        {"0.2", 10, "1"},    {"x", 10, "1"},                                       // the default
    };
    for (const Case& c : cases) {
        const LauncherChoices read = ChoicesFrom("[setup]\ngamma=" + c.inFile + "\n");
        EXPECT_EQ(read.gamma, c.position) << c.inFile;
        EXPECT_EQ(launcher::GammaText(read.gamma), c.shown) << c.inFile;
        EXPECT_EQ(Written(read, "gamma"), c.shown) << c.inFile;
    }
}

TEST(LauncherSettingsTest, VolumesRoundTrip) {
    struct Case {
        std::string inFile;
        int position;
        std::string shown, written;
    };
    // Positions are tenths from 0 to 10, shown as a percentage and written as a fraction: 0.7 is
    // position 7, shown as 70. 0.25 is 2.5 tenths and goes to the even 2, so it is written back as
    // 0.2. Values outside are held at the ends.
    const Case cases[] = {
        {"0.7", 7, "70", "0.7"},  {"0", 0, "0", "0"},    {"1", 10, "100", "1"},
        {"0.25", 2, "20", "0.2"}, {"4", 10, "100", "1"}, {"-1", 0, "0", "0"},
    };
    for (const Case& c : cases) {
        // Both volumes get the same text, so one table covers the two keys and would show one
        // being read by other rules.
        const LauncherChoices read =
            ChoicesFrom("[setup]\nvol_sfx=" + c.inFile + "\nvol_music=" + c.inFile + "\n");
        EXPECT_EQ(read.sfxVolume, c.position) << c.inFile;
        EXPECT_EQ(read.musicVolume, c.position) << c.inFile;
        EXPECT_EQ(launcher::VolumeText(read.sfxVolume), c.shown) << c.inFile;
        EXPECT_EQ(Written(read, "vol_sfx"), c.written) << c.inFile;
        EXPECT_EQ(Written(read, "vol_music"), c.written) << c.inFile;
    }
}

TEST(LauncherSettingsTest, SensitivityAndDetailRoundTrip) {
    struct Case {
        std::string inFile;
        int sensitivity, padSensitivity;
        Detail detail;
        std::string writtenDetail;
    };
    // Both sensitivities are held between 1 and 5, but their defaults differ: without a line the
    // mouse gets 1 and the pad 3. An unknown detail such as 7 selects None, and an untouched None
    // must not overwrite the file's value.
    const Case cases[] = {
        {"mouse_sens=3\npad_sens=2\ngfx_detail=1", 3, 2, Detail::Low, "1"},
        {"mouse_sens=9\npad_sens=9\ngfx_detail=2", 5, 5, Detail::Medium, "2"},
        {"mouse_sens=0\npad_sens=0\ngfx_detail=3", 1, 1, Detail::High, "3"},
        {"gfx_detail=7", 1, 3, Detail::None, "(not written)"},
    };
    for (const Case& c : cases) {
        const LauncherChoices read = ChoicesFrom("[setup]\n" + c.inFile + "\n");
        EXPECT_EQ(read.sensitivity, c.sensitivity) << c.inFile;
        EXPECT_EQ(read.padSensitivity, c.padSensitivity) << c.inFile;
        EXPECT_EQ(launcher::SensitivityText(read.sensitivity), std::to_string(c.sensitivity)) << c.inFile;
        EXPECT_EQ(read.detail, c.detail) << c.inFile;
        EXPECT_EQ(Written(read, "gfx_detail"), c.writtenDetail) << c.inFile;
    }
}

// A size of 0x0 is how nothing saved is passed on. A missing gfx_detail gives High, unlike the
// unknown value above, which gives None.
TEST(LauncherSettingsTest, AMissingFileShowsTheDefaultsAndNoSavedSize) {
    const LauncherChoices read = ChoicesFrom("");
    EXPECT_EQ(read.resX, 0);
    EXPECT_EQ(read.resY, 0);
    EXPECT_EQ(read.detail, Detail::High);
    EXPECT_EQ(read.sensitivity, 1);
    EXPECT_EQ(read.gamma, 10);
    EXPECT_EQ(read.sfxVolume, 10);
    EXPECT_EQ(read.musicVolume, 10);
}

// Keeps order and repeats, so a comparison also catches lines that are swapped or written twice.
std::vector<std::string> Lines(const std::vector<platform::IniAssignment>& values) {
    std::vector<std::string> lines;
    for (const platform::IniAssignment& value : values)
        lines.push_back(value.key + "=" + value.value);
    return lines;
}

TEST(LauncherSettingsTest, StartGameWritesWhatThePlayerChangedInOrder) {
    // Gamma is set here and left alone afterwards, so a gamma line in the result would mean that
    // unchanged values are written too.
    const LauncherChoices shown = ChoicesFrom("[setup]\nres_x=800\nres_y=600\ngamma=1.2\n");
    LauncherChoices now = shown;
    // Nothing changed: nothing written.
    EXPECT_EQ(Lines(launcher::ConfigValues(shown, now)), (std::vector<std::string>{}));
    now.display = Display::Window;
    now.resX = 1024; // a size goes as both of its keys
    now.detail = Detail::Low;
    now.sensitivity = 4;
    now.padSensitivity = 5;
    now.sfxVolume = 7;
    // Render scale is a position in a list, and position 2 is written as 0.6. The frame cap below
    // is the number itself.
    now.renderScale = 2;
    now.maxFps = 120;
    now.vsync = false;
    now.language = 0; // Polski, over the English desktop
    // The order is that of ConfigValues, not of the edits: detail was changed before the
    // sensitivities but comes after them. Only res_x changed, yet res_y=600 goes along with it.
    EXPECT_EQ(Lines(launcher::ConfigValues(shown, now)),
              (std::vector<std::string>{"display=window", "res_x=1024", "res_y=600", "mouse_sens=4",
                                        "pad_sens=5", "gfx_detail=1", "vol_sfx=0.7", "render_scale=0.6",
                                        "max_fps=120", "vsync=0", "lang=pl"}));
}

TEST(LauncherSettingsTest, TheLanguageShownIsTheOneTheGameWouldSpeakAndIsWrittenOnlyWhenChanged) {
    const struct {
        const char* lines;
        std::string_view desktop;
        const char* shown;
    } cases[] = {
        {"lang=pl", gamedata::kEnglish, "Polski"}, // a Polish player's choice stays
        {"lang=eng", gamedata::kPolish, "English"}, {"", gamedata::kPolish, "Polski"},
        {"", gamedata::kEnglish, "English"},        {"lang=de", gamedata::kPolish, "Polski"},
    };
    for (const auto& c : cases) {
        // A known lang line wins over the desktop. A missing one, or one the game does not speak
        // such as de, leaves the choice to the desktop's language.
        const LauncherChoices read = ChoicesFrom(std::string("[setup]\n") + c.lines + "\n", c.desktop);
        EXPECT_STREQ(launcher::kLanguageNames[read.language], c.shown) << c.lines;
        // A language that was only derived from the desktop must not be written, or the game would
        // stop following the desktop after the first start.
        EXPECT_EQ(Lines(launcher::ConfigValues(read, read)), (std::vector<std::string>{})) << c.lines;
        LauncherChoices other = read;
        // There are two languages, Polski at 0 and English at 1, so 1 - language is the other one.
        other.language = 1 - read.language;
        EXPECT_EQ(Lines(launcher::ConfigValues(read, other)),
                  (std::vector<std::string>{std::string("lang=") + (read.language == 0 ? "eng" : "pl")}))
            << c.lines;
    }
}

// A display line decides as soon as it is there, even with an unknown word: sideways beside
// full_screen=0 gives Desktop, not Window. Only without it does full_screen count, by its low
// byte, so 256 reads as 0. Case does not matter.
TEST(LauncherSettingsTest, DisplayIsReadAsTheGameReadsIt) {
    const struct {
        const char* lines;
        Display display;
    } cases[] = {
        {"", Display::Desktop},
        {"display=window", Display::Window},
        {"display=Exclusive", Display::Exclusive},
        {"display=desktop\nfull_screen=0", Display::Desktop},
        {"full_screen=1", Display::Exclusive}, // an older file keeps what it meant
        {"full_screen=0", Display::Window},
        {"full_screen=256", Display::Window}, // its low byte
        {"display=sideways", Display::Desktop},
        {"display=sideways\nfull_screen=0", Display::Desktop},
    };
    for (const auto& c : cases) {
        const LauncherChoices read = ChoicesFrom(std::string("[setup]\n") + c.lines + "\n");
        EXPECT_EQ(read.display, c.display) << c.lines;
        // The enum's value indexes kDisplayChoices, so both must keep the same order. A mode that
        // came from full_screen is written under the display key.
        EXPECT_EQ(Written(read, "display"), gamedata::settings::kDisplayChoices[static_cast<int>(c.display)])
            << c.lines;
    }
}

// Only listed scales are taken, so 0.55 becomes auto instead of the nearest step. The frame cap is
// held from 0 to 1000, which turns 5000 into 1000 and -3 into 0. For vsync 0 means off; 2 and
// unreadable text both give on.
TEST(LauncherSettingsTest, RenderScaleFrameCapAndVsyncRoundTrip) {
    const struct {
        const char* lines;
        std::string scale, scaleShown;
        int maxFps;
        bool vsync;
    } cases[] = {
        {"", "auto", "Auto", 0, true},
        {"render_scale=0.5\nmax_fps=60\nvsync=0", "0.5", "50 %", 60, false},
        {"render_scale=1\nmax_fps=5000\nvsync=2", "1.0", "100 %", 1000, true}, // held in the range
        {"render_scale=0.55\nmax_fps=-3", "auto", "Auto", 0, true},            // not offered: auto
        {"render_scale=AUTO\nmax_fps=x\nvsync=x", "auto", "Auto", 0, true},
    };
    for (const auto& c : cases) {
        const LauncherChoices read = ChoicesFrom(std::string("[setup]\n") + c.lines + "\n");
        EXPECT_EQ(Written(read, "render_scale"), c.scale) << c.lines;
        EXPECT_EQ(launcher::RenderScaleText(read.renderScale), c.scaleShown) << c.lines;
        EXPECT_EQ(read.maxFps, c.maxFps) << c.lines;
        EXPECT_EQ(read.vsync, c.vsync) << c.lines;
        EXPECT_EQ(Written(read, "vsync"), c.vsync ? "1" : "0") << c.lines;
    }
    // A saved cap the list does not hold joins it in its place.
    EXPECT_EQ(launcher::FrameCapChoices(100), (std::vector<int>{0, 30, 60, 75, 100, 120, 144, 240}));
    // 60 is in the list already and must not appear twice.
    EXPECT_EQ(launcher::FrameCapChoices(60), (std::vector<int>{0, 30, 60, 75, 120, 144, 240}));
}

} // namespace
