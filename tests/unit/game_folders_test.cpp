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
    // The fields are the home folder and then the XDG values for configuration, data and state. An
    // empty one counts as not set, which gives the defaults below home.
    const FolderEnvironment home{"/home/p", "", "", ""};
    // One value ends in a slash and the others do not; each result must still have exactly one
    // before "blotvale".
    const FolderEnvironment xdg{"/home/p", "/x/conf", "/x/data/", "/x/state"};
    const FolderEnvironment relative{"/home/p", "conf", "./data", "state/"};
    const FolderEnvironment noHome{};
    const FolderEnvironment relativeHome{"home/p", "", "", ""};
    // Each kind falls back by itself: settings and saves follow their XDG values, and only the
    // log, with neither a state value nor a home, goes to the data folder.
    const FolderEnvironment xdgNoHome{"", "/x/conf", "/x/data", ""};
    const std::string homeConfig = "/home/p/.config/blotvale/", homeData = "/home/p/.local/share/blotvale/",
                      homeState = "/home/p/.local/state/blotvale/";
    const std::string xdgConfig = "/x/conf/blotvale/", xdgData = "/x/data/blotvale/",
                      xdgState = "/x/state/blotvale/";
    const std::string share = "/usr/share/blotvale/"; // no place of the player's own: saves there fail
    enum Folder { Given, Data, Installed }; // what the game folder is: named with --game-dir, holds the data
    // A folder is portable when it was named on the command line, or when it holds the data and a
    // config.ini the player can write. A config.ini beside an installed program is not enough, as
    // that folder holds no data.
    const struct {
        const char* what;
        const char* gameDir;
        Folder folder;
        bool playerConfig; // holds a config.ini the player can write
        FolderEnvironment env;
        std::string data, settings, saves, log;
        bool portable;
    } cases[] = {
        {"portable copy", "/g/dist/", Data, true, home, "/g/dist/", "/g/dist/", "/g/dist/", "/g/dist/", true},
        {"portable, no slash", "/g/dist", Data, true, xdg, "/g/dist/", "/g/dist/", "/g/dist/", "/g/dist/",
         true},
        {"read-only config.ini", "/opt/bv/", Data, false, home, "/opt/bv/", homeConfig, homeData, homeState,
         false},
        {"data, XDG set", "/opt/bv/", Data, false, xdg, "/opt/bv/", xdgConfig, xdgData, xdgState, false},
        {"installed", "/usr/bin/", Installed, false, home, share, homeConfig, homeData, homeState, false},
        {"installed, XDG set", "/usr/local/bin/", Installed, false, xdg, "/usr/local/share/blotvale/",
         xdgConfig, xdgData, xdgState, false},
        {"config.ini beside the program", "/usr/bin/", Installed, true, home, share, homeConfig, homeData,
         homeState, false},
        {"relative XDG values ignored", "/usr/bin/", Installed, false, relative, share, homeConfig, homeData,
         homeState, false},
        {"no home", "/usr/bin/", Installed, false, noHome, share, share, share, share, false},
        {"relative home", "/usr/bin/", Installed, false, relativeHome, share, share, share, share, false},
        {"no home, XDG set", "/usr/bin/", Installed, false, xdgNoHome, share, xdgConfig, xdgData, share,
         false},
        {"--game-dir", "/t/run/", Given, false, xdg, "/t/run/", "/t/run/", "/t/run/", "/t/run/", true},
    };
    for (const auto& c : cases) {
        // Installed makes both flags false. The data is then looked for beside the program's
        // folder: /usr/bin/ leads to /usr/share/blotvale/ and /usr/local/bin/ to
        // /usr/local/share/blotvale/.
        const GameFolderFacts facts{c.gameDir, c.folder == Given, c.folder == Data, c.playerConfig};
        const platform::GameFolders folders = platform::ChooseGameFolders(facts, c.env);
        // Folders come back with a closing slash even when the game folder was given without one,
        // so a file name can be appended directly.
        EXPECT_EQ(folders.data, c.data) << c.what;
        EXPECT_EQ(folders.player.settings, c.settings) << c.what;
        EXPECT_EQ(folders.player.saves, c.saves) << c.what;
        EXPECT_EQ(folders.player.log, c.log) << c.what;
        EXPECT_EQ(folders.portable, c.portable) << c.what;
    }
}

TEST(GameFolders, APlayersFileStaysInItsKindsFolder) {
    // The log folder is left empty to show that a kind without a folder gives no path, instead of
    // borrowing another kind's.
    const platform::PlayerFolders xdg{"/x/conf/blotvale/", "/x/data/blotvale/", ""};
    // Backslashes count as separators, both in good names and in the check for "..". Joined
    // unchecked, the third name would climb from /x/data/blotvale/ to /x/conf/blotvale/config.ini,
    // the settings file. Absolute names and empty parts, as in "profiles//data.zqf", are refused
    // too.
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

// The first value that is not empty decides, in the order LC_ALL, LC_MESSAGES, LANG, even when a
// later one names Polish. The language code must match as a whole: "pl" and "pl_PL@euro" are
// Polish, "plx_XX" is not. Whatever is not Polish gives English.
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
    // A stored choice wins over the desktop's language, and an empty one leaves the decision to
    // the desktop. An unknown code is not passed on as it stands.
    EXPECT_EQ(gamedata::ChosenLanguage("eng", gamedata::kPolish), gamedata::kEnglish);
    EXPECT_EQ(gamedata::ChosenLanguage("", gamedata::kPolish), gamedata::kPolish);
    EXPECT_EQ(gamedata::ChosenLanguage("de", gamedata::kEnglish), gamedata::kEnglish);
}

} // namespace
