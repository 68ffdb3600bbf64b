#include "launcher/LauncherSettings.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using launcher::Detail;
using launcher::LauncherChoices;

LauncherChoices ChoicesFrom(const std::string& config) {
    platform::IniFile ini;
    ini.LoadFromText(config);
    return launcher::ReadChoices(ini);
}

std::string Written(const LauncherChoices& choices, const std::string& key) {
    for (const platform::IniAssignment& value : launcher::ConfigValues(choices))
        if (value.key == key) return value.value;
    return "(not written)";
}

TEST(LauncherSettingsTest, GammaRoundTrips) {
    struct Case {
        std::string inFile;
        int position;
        std::string shown;
    };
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
    const Case cases[] = {
        {"0.7", 7, "70", "0.7"},  {"0", 0, "0", "0"},    {"1", 10, "100", "1"},
        {"0.25", 2, "20", "0.2"}, {"4", 10, "100", "1"}, {"-1", 0, "0", "0"},
    };
    for (const Case& c : cases) {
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
        int sensitivity;
        Detail detail;
        std::string writtenDetail;
    };
    const Case cases[] = {
        {"mouse_sens=3\ngfx_detail=1", 3, Detail::Low, "1"},
        {"mouse_sens=9\ngfx_detail=2", 5, Detail::Medium, "2"},
        {"mouse_sens=0\ngfx_detail=3", 1, Detail::High, "3"},
        {"gfx_detail=7", 1, Detail::None, "(not written)"},
    };
    for (const Case& c : cases) {
        const LauncherChoices read = ChoicesFrom("[setup]\n" + c.inFile + "\n");
        EXPECT_EQ(read.sensitivity, c.sensitivity) << c.inFile;
        EXPECT_EQ(launcher::SensitivityText(read.sensitivity), std::to_string(c.sensitivity)) << c.inFile;
        EXPECT_EQ(read.detail, c.detail) << c.inFile;
        EXPECT_EQ(Written(read, "gfx_detail"), c.writtenDetail) << c.inFile;
    }
}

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

TEST(LauncherSettingsTest, StartGameWritesItsKeysInOrder) {
    LauncherChoices choices;
    choices.resX = 1024;
    choices.resY = 768;
    choices.detail = Detail::Low;
    choices.sensitivity = 4;
    choices.gamma = 15;
    choices.sfxVolume = 7;
    choices.musicVolume = 10;
    std::vector<std::string> lines;
    for (const platform::IniAssignment& value : launcher::ConfigValues(choices))
        lines.push_back(value.key + "=" + value.value);
    EXPECT_EQ(lines, (std::vector<std::string>{"res_x=1024", "res_y=768", "mouse_sens=4", "full_screen=1",
                                               "gfx_detail=1", "vol_sfx=0.7", "vol_music=1", "gamma=1.5",
                                               "lang=eng"}));
}

} // namespace
