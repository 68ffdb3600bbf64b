/*
 * Checks what ReadSettings makes of the files in a game folder, including missing, malformed and
 * out-of-range values. A test sets up a TestGameDir, writes config.ini or lvl/global.zqi into it,
 * calls ReadSettings and then looks at the global game object: its settings, level catalogue and
 * early log. The folder has to exist before the write, and the write has to come before the read.
 * Table tests make a new folder for each row, so no row sees another's file. One test reads no
 * files and checks the key tables themselves.
 */
#include "TestGameDir.h"
#include "game/core/Settings.h"
#include "platform/DesktopLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <set>
#include <string>

namespace {

// An empty folder is a valid start: each setting gets its default and no file is needed.
TEST(SettingsTest, NoFilesGiveTheDefaults) {
    TestGameDir dir;
    ReadSettings();
    EXPECT_EQ(game.settings.resX, 800);
    EXPECT_EQ(game.settings.resY, 600);
    EXPECT_EQ(game.settings.display, DisplayKind::Desktop);
    EXPECT_EQ(game.settings.gfxDetail, 3);
    EXPECT_EQ(game.settings.postProcessing, 1);
    EXPECT_EQ(game.settings.showIntro, 1);
    EXPECT_FLOAT_EQ(game.settings.sfxVolume, 1.0f);
    EXPECT_FLOAT_EQ(game.settings.musicVolume, 1.0f);
    // The default language depends on the machine running the test, so it is compared with the
    // platform's answer and not with a fixed word.
    EXPECT_EQ(game.settings.lang, platform::DesktopLanguage());
    EXPECT_FLOAT_EQ(game.settings.playerSize, 3.0f);
    EXPECT_EQ(game.settings.playerTexSize, 512);
    // Level 7 stands for any level without an entry: position 0 and no picture.
    EXPECT_EQ(game.levelCatalogue[7].x, 0);
    EXPECT_EQ(game.levelCatalogue[7].pic, "");
}

// Guards the tables against slips when a key is added: a repeated key, or a default outside its
// own range.
TEST(SettingsTest, TableKeysAreUniqueAndDefaultsLieInTheirRanges) {
    namespace keys = gamedata::settings;
    std::set<std::string> names;
    const auto add = [&](const char* section, const char* name) {
        // insert reports false in second when the entry was already there. The section is part of
        // the entry, so two sections may use the same name.
        EXPECT_TRUE(names.insert(std::string(section) + "/" + name).second) << section << "/" << name;
    };
    for (const keys::IntKey* k : keys::kIntKeys) {
        add(k->section, k->name);
        EXPECT_TRUE(k->min <= k->fallback && k->fallback <= k->max) << k->name;
    }
    for (const keys::FloatKey* k : keys::kFloatKeys) {
        add(k->section, k->name);
        EXPECT_TRUE(k->min <= k->fallback && k->fallback <= k->max) << k->name;
    }
    // Text keys have no range to check, only their names.
    for (const keys::TextKey* k : keys::kTextKeys)
        add(k->section, k->name);
    // Adding or removing a key in the tables means changing this number too.
    EXPECT_EQ(names.size(), 22u); // every key of config.ini
}

TEST(SettingsTest, ValuesAsWrittenAndAsTheyParse) {
    struct Case {
        const char* line;
        float gamma;
        float sfxVolume;
    };
    // In the comma row the volume is 1, its default, and not the 0 a parser stopping at the comma
    // would give: a value that is not wholly a number is dropped.
    const Case cases[] = {
        {"gamma=1.3\nvol_sfx=0.5", 1.3f, 0.5f}, // the launcher's gamma as it writes it
        {"gamma=2\nvol_sfx=0,5", 2.0f, 1.0f},   // a comma is no decimal separator
        {"gamma=\nvol_sfx=", 1.0f, 1.0f},       // empty values give the defaults
        {"GAMMA=3\nVol_Sfx=0.25", 3.0f, 0.25f}, // names are case-insensitive
    };
    for (const Case& k : cases) {
        TestGameDir dir;
        dir.Write("config.ini", std::string("[setup]\n") + k.line + "\n");
        ReadSettings();
        EXPECT_FLOAT_EQ(game.settings.gamma, k.gamma) << k.line;
        EXPECT_FLOAT_EQ(game.settings.sfxVolume, k.sfxVolume) << k.line;
    }
}

TEST(SettingsTest, RenderScaleFrameCapAndVsync) {
    struct Case {
        const char* lines;
        float renderScale; // 0: auto
        int32_t maxFps;
        int32_t vsync;
    };
    // A number outside the range is clamped, while text that is no number gives the default. So
    // 0.3 becomes 0.5 and 1.5 becomes 1, but "fast" becomes 0, which means auto. "nan" needs its
    // own row because comparisons with NaN are false, so an ordinary clamp would let it through.
    const Case cases[] = {
        {"", 0, 0, 1},                                        // the defaults
        {"render_scale=auto\nmax_fps=60\nvsync=0", 0, 60, 0}, // as the launcher writes them
        {"render_scale=0.75\nmax_fps=144", 0.75f, 144, 1},    // a scale in range
        {"render_scale= 0.5 \nvsync=1", 0.5f, 0, 1},          // spaces around it
        {"render_scale=0.3\nmax_fps=5000", 0.5f, 1000, 1},    // held at the nearer end
        {"render_scale=1.5\nmax_fps=-3", 1.0f, 0, 1},         // held at the nearer end
        {"render_scale=0,75\nvsync=7", 0, 0, 1},              // no number: auto; any other vsync waits
        {"render_scale=fast\nmax_fps=lots", 0, 0, 1},         // no number: auto, no cap
        {"render_scale=nan", 0, 0, 1},                        // not a scale: auto
    };
    for (const Case& k : cases) {
        TestGameDir dir;
        dir.Write("config.ini", std::string("[setup]\n") + k.lines + "\n");
        ReadSettings();
        EXPECT_FLOAT_EQ(game.settings.renderScale, k.renderScale) << k.lines;
        EXPECT_EQ(game.settings.maxFps, k.maxFps) << k.lines;
        EXPECT_EQ(game.settings.vsync, k.vsync) << k.lines;
    }
}

// Under a Polish locale a parser that follows the locale would take 0,5 as 0.5 and stop at the
// point in 0.3. The expected values are the reverse: the comma gives the default 1, the point is
// read.
TEST(SettingsTest, NumbersIgnoreACommaLocale) {
    // setlocale returns null and changes nothing when the locale is missing; the test would then
    // pass without testing anything, so it stops here.
    ASSERT_NE(std::setlocale(LC_ALL, "pl_PL.UTF-8"), nullptr)
        << "the pl_PL.UTF-8 locale is installed by the set-up";
    TestGameDir dir;
    dir.Write("config.ini", "[setup]\nvol_sfx=0,5\nvol_music=0.3\n[player]\nsize=2.5\n");
    ReadSettings();
    // The locale belongs to the whole process, so it is put back before the checks and before any
    // later test runs.
    std::setlocale(LC_ALL, "C");
    EXPECT_FLOAT_EQ(game.settings.sfxVolume, 1.0f);
    EXPECT_FLOAT_EQ(game.settings.musicVolume, 0.3f);
    EXPECT_FLOAT_EQ(game.settings.playerSize, 2.5f);
}

// The display key, else what an older file's full_screen meant (only its low byte counts), else the
// desktop; an unknown display is the desktop with a log line.
TEST(SettingsTest, DisplayFromItsKeyOrAnOlderFullScreen) {
    // Low byte by example: 257 is 0x101, low byte 1, so exclusive; 256 is 0x100, low byte 0, so a
    // window. An unknown display does not fall back on full_screen: display=2 with full_screen=1
    // still gives the desktop and a log line.
    const struct {
        const char* lines;
        DisplayKind display;
        bool logged;
    } cases[] = {
        {"", DisplayKind::Desktop, false},
        {"display=window", DisplayKind::Window, false},
        {"display=desktop", DisplayKind::Desktop, false},
        {"display=exclusive", DisplayKind::Exclusive, false},
        {"display = Window ", DisplayKind::Window, false}, // spaces and case as a hand may write them
        {"display=window\nfull_screen=1", DisplayKind::Window, false}, // the newer key wins
        {"display=", DisplayKind::Desktop, false},                     // empty: as if not there
        {"display=fullscreen", DisplayKind::Desktop, true},
        {"display=2\nfull_screen=1", DisplayKind::Desktop, true},
        {"full_screen=1", DisplayKind::Exclusive, false},
        {"full_screen=0", DisplayKind::Window, false},
        {"full_screen=2", DisplayKind::Exclusive, false},
        {"full_screen=257", DisplayKind::Exclusive, false},
        {"full_screen=256", DisplayKind::Window, false},
        {"full_screen=x", DisplayKind::Desktop, false}, // says nothing, so the default
        {"full_screen=", DisplayKind::Desktop, false},
    };
    for (const auto& c : cases) {
        TestGameDir dir;
        // The language is fixed to English because the log text searched for below is the English
        // one.
        dir.Write("config.ini", std::string("[setup]\nlang=eng\n") + c.lines + "\n");
        ReadSettings();
        EXPECT_EQ(game.settings.display, c.display) << c.lines;
        EXPECT_EQ(game.settings.resX, 800) << c.lines;
        // The count is exact, so it needs the log to start empty for each row, and it must hold
        // before earlyLog[0] is read.
        ASSERT_EQ(game.earlyLog.size(), c.logged ? 1u : 0u) << c.lines;
        if (c.logged) {
            EXPECT_NE(game.earlyLog[0].find("unknown display mode"), std::string::npos) << game.earlyLog[0];
        }
    }
}

// A value with dots or slashes is refused whole, not stripped to its letters: "../../x" gives the
// desktop's language, not "x".
TEST(SettingsTest, LanguageIsAPlainWord) {
    struct Case {
        const char* value;
        const char* lang;
    };
    // The rows keep pointers into this string, so it must outlive them and stay unchanged.
    const std::string desktop(platform::DesktopLanguage());
    const Case cases[] = {{"eng", "eng"},
                          {"pl", "pl"},
                          {"../../x", desktop.c_str()},
                          {"a\\b", desktop.c_str()},
                          {"", desktop.c_str()}};
    for (const Case& k : cases) {
        TestGameDir dir;
        dir.Write("config.ini", std::string("[setup]\nlang=") + k.value + "\n");
        ReadSettings();
        EXPECT_EQ(game.settings.lang, k.lang) << k.value;
    }
}

// The window and the soldier are made from these: a value outside its key's range is held at the nearer
// end (the window: replaced by the default) with one log line; a value inside is kept without a word.
TEST(SettingsTest, SizesAreHeldInTheirRangesWithALogLine) {
    // The second row sits on range ends, which are allowed, so nothing is logged. One below,
    // res_x=319, gives the default 800 and not 320, whereas the player's values are clamped:
    // texsize 65536 becomes 4096 and size 0 becomes 0.1. 3.4e38 still fits a float, so it is
    // judged as a number that is too large, not as unreadable text.
    const struct {
        const char* lines;
        int32_t resX, resY, texSize;
        float size;
        bool logged;
    } cases[] = {
        {"", 800, 600, 512, 3.0f, false},
        {"[setup]\nres_x=320\nres_y=16384\n[player]\ntexsize=4096\nsize=0.1", 320, 16384, 4096, 0.1f, false},
        {"[setup]\nres_x=0\nlang=eng", 800, 600, 512, 3.0f, true},
        {"[setup]\nres_x=-1024", 800, 600, 512, 3.0f, true},
        {"[setup]\nres_x=319", 800, 600, 512, 3.0f, true},
        {"[setup]\nres_x=2147483647", 800, 600, 512, 3.0f, true},
        {"[setup]\nres_y=0", 800, 600, 512, 3.0f, true},
        {"[setup]\nres_y=-2147483648", 800, 600, 512, 3.0f, true},
        {"[setup]\nres_y=99999", 800, 600, 512, 3.0f, true},
        {"[player]\ntexsize=0", 800, 600, 1, 3.0f, true},
        {"[player]\ntexsize=-512", 800, 600, 1, 3.0f, true},
        {"[player]\ntexsize=65536", 800, 600, 4096, 3.0f, true},
        {"[player]\nsize=0", 800, 600, 512, 0.1f, true},
        {"[player]\nsize=-3", 800, 600, 512, 0.1f, true},
        {"[player]\nsize=3.4e38", 800, 600, 512, 100.0f, true},
        {"[player]\nsize=-3.4e38", 800, 600, 512, 0.1f, true},
        {"[player]\nsize=1e-30", 800, 600, 512, 0.1f, true},
    };
    for (const auto& c : cases) {
        TestGameDir dir;
        // These rows bring their own section headers, since they set keys in both [setup] and
        // [player].
        dir.Write("config.ini", std::string(c.lines) + "\n");
        ReadSettings();
        EXPECT_EQ(game.settings.resX, c.resX) << c.lines;
        EXPECT_EQ(game.settings.resY, c.resY) << c.lines;
        EXPECT_EQ(game.settings.playerTexSize, c.texSize) << c.lines;
        EXPECT_FLOAT_EQ(game.settings.playerSize, c.size) << c.lines;
        ASSERT_EQ(game.earlyLog.size(), c.logged ? 1u : 0u) << c.lines;
        if (c.logged) {
            // Most rows set no language, so the message comes in the desktop's; the text to look
            // for is chosen from the language actually in force.
            const bool english = game.settings.lang == "eng";
            EXPECT_NE(game.earlyLog[0].find(english ? "out of the range" : "poza zakresem"),
                      std::string::npos)
                << game.earlyLog[0];
        }
    }
}

// Index 100 is the last one taken from the file. Keys stand alone: l3_x=bad leaves x at 0, while
// l3_pic of the same level is still read.
TEST(SettingsTest, CatalogueReadsLevelsUpTo100Only) {
    TestGameDir dir;
    dir.Write("lvl/global.zqi", "[levelinfo]\nl0_x=12.5\nl0_y=-4\nl0_pic=level0info\n"
                                "l100_x=7\nl101_x=9\nl3_pic=level3info\nl3_x=bad\n");
    ReadSettings();
    EXPECT_FLOAT_EQ(game.levelCatalogue[0].x, 12.5f);
    EXPECT_FLOAT_EQ(game.levelCatalogue[0].y, -4.0f);
    EXPECT_EQ(game.levelCatalogue[0].pic, "level0info");
    EXPECT_FLOAT_EQ(game.levelCatalogue[100].x, 7.0f);
    EXPECT_EQ(game.levelCatalogue[3].pic, "level3info");
    EXPECT_FLOAT_EQ(game.levelCatalogue[3].x, 0.0f);
}

} // namespace
