// Where the game's files lie: the shipped data in the game folder or beside an installed program, the
// player's files beside a portable game or in the XDG base folders; and the language a player who chose
// none hears.
#include "gamedata/LocaleLanguage.h"
#include "platform/GameFolders.h"

#include <gtest/gtest.h>

namespace {

using platform::FolderEnvironment;
using platform::GameFolderFacts;
using platform::PlayerFileKind;

TEST(GameFolders, PortableFolderOrXdgFolders) {
    const FolderEnvironment home{"/home/p", "", "", ""};
    const FolderEnvironment xdg{"/home/p", "/x/conf", "/x/data/", "/x/state"};
    const FolderEnvironment relative{"/home/p", "conf", "./data", "state/"};
    const FolderEnvironment noHome{};
    const FolderEnvironment relativeHome{"home/p", "", "", ""};
    const FolderEnvironment xdgNoHome{"", "/x/conf", "/x/data", ""};
    const char* kHomeConfig = "/home/p/.config/blotvale/";
    const char* kHomeData = "/home/p/.local/share/blotvale/";
    const char* kHomeState = "/home/p/.local/state/blotvale/";
    const struct {
        const char* what;
        GameFolderFacts facts;
        FolderEnvironment env;
        const char* data;
        const char* settings;
        const char* saves;
        const char* log;
    } cases[] = {
        {"portable copy",
         {"/g/dist/", false, true, true},
         home,
         "/g/dist/",
         "/g/dist/",
         "/g/dist/",
         "/g/dist/"},
        {"portable, no slash",
         {"/g/dist", false, true, true},
         xdg,
         "/g/dist/",
         "/g/dist/",
         "/g/dist/",
         "/g/dist/"},
        {"read-only config.ini",
         {"/opt/bv/", false, true, false},
         home,
         "/opt/bv/",
         kHomeConfig,
         kHomeData,
         kHomeState},
        {"data without config.ini",
         {"/opt/bv/", false, true, false},
         xdg,
         "/opt/bv/",
         "/x/conf/blotvale/",
         "/x/data/blotvale/",
         "/x/state/blotvale/"},
        {"installed",
         {"/usr/bin/", false, false, false},
         home,
         "/usr/share/blotvale/",
         kHomeConfig,
         kHomeData,
         kHomeState},
        {"installed, XDG set",
         {"/usr/local/bin/", false, false, false},
         xdg,
         "/usr/local/share/blotvale/",
         "/x/conf/blotvale/",
         "/x/data/blotvale/",
         "/x/state/blotvale/"},
        {"installed, config.ini beside the program",
         {"/usr/bin/", false, false, true},
         home,
         "/usr/share/blotvale/",
         kHomeConfig,
         kHomeData,
         kHomeState},
        {"relative XDG values ignored",
         {"/usr/bin/", false, false, false},
         relative,
         "/usr/share/blotvale/",
         kHomeConfig,
         kHomeData,
         kHomeState},
        {"no home", {"/usr/bin/", false, false, false}, noHome, "/usr/share/blotvale/", "", "", ""},
        {"relative home",
         {"/usr/bin/", false, false, false},
         relativeHome,
         "/usr/share/blotvale/",
         "",
         "",
         ""},
        {"no home, XDG set",
         {"/usr/bin/", false, false, false},
         xdgNoHome,
         "/usr/share/blotvale/",
         "/x/conf/blotvale/",
         "/x/data/blotvale/",
         ""},
        {"--game-dir", {"/t/run/", true, false, false}, xdg, "/t/run/", "/t/run/", "/t/run/", "/t/run/"},
    };
    for (const auto& c : cases) {
        const platform::GameFolders folders = platform::ChooseGameFolders(c.facts, c.env);
        EXPECT_EQ(folders.data, c.data) << c.what;
        EXPECT_EQ(folders.player.settings, c.settings) << c.what;
        EXPECT_EQ(folders.player.saves, c.saves) << c.what;
        EXPECT_EQ(folders.player.log, c.log) << c.what;
        EXPECT_EQ(folders.portable, folders.player == platform::PortablePlayerFolders(folders.data))
            << c.what;
    }
}

TEST(GameFolders, APlayersFileStaysInItsKindsFolder) {
    const platform::PlayerFolders xdg{"/x/conf/blotvale/", "/x/data/blotvale/", ""};
    const struct {
        PlayerFileKind kind;
        const char* name;
        const char* path; // "" when refused
    } cases[] = {
        {PlayerFileKind::Settings, "config.ini", "/x/conf/blotvale/config.ini"},
        {PlayerFileKind::Saves, "profiles\\data.zqf", "/x/data/blotvale/profiles/data.zqf"},
        {PlayerFileKind::Saves, "..\\..\\conf\\blotvale\\config.ini", ""},
        {PlayerFileKind::Settings, "../config.ini", ""},
        {PlayerFileKind::Saves, "/etc/passwd", ""},
        {PlayerFileKind::Saves, "profiles//data.zqf", ""},
        {PlayerFileKind::Log, "debug.log", ""}, // no folder for it: not written anywhere else
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::PlayerFile(xdg, c.kind, c.name), c.path) << c.name;
}

TEST(GameFolders, TheDesktopsLanguage) {
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        std::string_view language;
    } cases[] = {
        {"", "", "pl_PL.UTF-8", gamedata::kPolish},
        {"", "", "pl", gamedata::kPolish},
        {"", "", "pl_PL@euro", gamedata::kPolish},
        {"", "pl_PL.UTF-8", "en_GB.UTF-8", gamedata::kPolish},
        {"C", "pl_PL.UTF-8", "pl_PL.UTF-8", gamedata::kEnglish}, // LC_ALL rules over both
        {"", "C", "pl_PL.UTF-8", gamedata::kEnglish},
        {"", "", "POSIX", gamedata::kEnglish},
        {"", "", "", gamedata::kEnglish},
        {"", "", "de_DE.UTF-8", gamedata::kEnglish},
        {"", "", "plx_XX", gamedata::kEnglish},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gamedata::LanguageOfLocale(gamedata::MessagesLocale(c.lcAll, c.lcMessages, c.lang)),
                  c.language)
            << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
    EXPECT_EQ(gamedata::ChosenLanguage("eng", gamedata::kPolish), gamedata::kEnglish);
    EXPECT_EQ(gamedata::ChosenLanguage("", gamedata::kPolish), gamedata::kPolish);
    EXPECT_EQ(gamedata::ChosenLanguage("de", gamedata::kEnglish), gamedata::kEnglish);
}

} // namespace
