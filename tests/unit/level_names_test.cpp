// What a level's files name stays inside the level: its pictures cannot take a base picture's key, a name
// read from the data cannot leave the game folder, and the game folder's own path is never rewritten as if
// it were a name from the data.
#include "NullGame.h"
#include "engine/TextureFactory.h"
#include "engine_test_support.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/Popups.h"
#include "platform/GameFolders.h"
#include "platform/GamePaths.h"

#include <gtest/gtest.h>

namespace {

// Keys are compared without regard to case and across texture sets. A level's load under a base
// key returns 0 and adds nothing to the level's set, so deleting that set later has no claim on
// the base picture.
TEST(LevelNames, ALevelSetCannotReplaceOrFreeABaseKey) {
    enginetest::HeadlessEngine h;
    engine::TextureFactory base, level;
    // The file does not exist, but the load still takes the key and gives a handle, so the test
    // needs no picture on disk.
    const int menu = base.LoadTexture("/nonexistent/menu.jpg", "MainMenuTex");
    for (const char* key : {"MainMenuTex", "mainmenutex", "MAINMENUTEX"}) {
        EXPECT_EQ(level.LoadTexture("/nonexistent/popup.dds", key), 0) << key;
        EXPECT_EQ(engine::FindTexture(key), menu) << key;
    }
    EXPECT_EQ(level.Count(), 0);
    // The level set is emptied while the base set lives on, as when a level ends; the menu texture
    // must outlast it.
    level.DeleteAll();
    EXPECT_NE(engine::Ctx().textures.Get(menu), nullptr);
    EXPECT_NE(level.LoadTexture("/nonexistent/own.dds", "LevelOwn"), 0); // its own keys still load
}

TEST(LevelNames, APopupNamedLikeABasePictureLeavesThatPictureAlone) {
    NullGame world;
    game.engine->SetLogging(true);
    // The log goes to the test's own folder so that it can be read back below.
    game.engine->SetDebugFile(world.dir.File("debug.log").string());
    SoundSettings silent;
    silent.libraryName = "libblotvale-no-openal.so";
    SoundSystem sound(silent);
    game.sound = &sound;
    const int menu = game.textures->LoadTexture("/nonexistent/menu.jpg", "MainMenuTex");
    // The popup asks for the base key in other letters. The braces after this line end the life of
    // Popups at once, so its loading and its cleanup are both over before the checks.
    world.dir.Write("lvl/level2/popup.zqi", "[1]\nx_l=0\nx_r=9\ntex=mainmenutex\n");
    { Popups popups(LevelFolder{2}); }
    EXPECT_EQ(engine::FindTexture("MainMenuTex"), menu);
    EXPECT_NE(engine::Ctx().textures.Get(menu), nullptr);
    std::ifstream in(world.dir.File("debug.log"));
    const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The refused key must appear in the log as the level spelled it, so that whoever made the
    // level can find the line at fault.
    EXPECT_NE(log.find("mainmenutex"), std::string::npos) << log;
    // The sound system is a local, so the global pointer must be cleared before it goes out of
    // scope, or later tests would find it dangling.
    game.sound = nullptr;
}

// On Linux a backslash is an ordinary character in a folder's name, so changing it in the folder
// part would point to another place. A missing slash between folder and name is added, as the
// second case shows.
TEST(LevelNames, OnlyTheDataNameTurnsBackslashesIntoSlashes) {
    const struct {
        const char* folder;
        const char* name;
        const char* path;
    } cases[] = {
        {"/home/a/game\\copy/", "profiles\\data.zqf", "/home/a/game\\copy/profiles/data.zqf"},
        {"/home/a/game\\copy", "lvl\\level1\\info.zqi", "/home/a/game\\copy/lvl/level1/info.zqi"},
        {"/g/", "gfx/menu\\a.dds", "/g/gfx/menu/a.dds"},
        {"C:\\x/", "config.ini", "C:\\x/config.ini"},
    };
    for (const auto& c : cases) {
        // Each way of building a path is held to the same expected string, so the functions cannot
        // drift apart in how they treat backslashes.
        EXPECT_EQ(platform::GameFile(c.folder, c.name), c.path) << c.folder << " + " << c.name;
        EXPECT_EQ(platform::ConfinedPath(c.folder, c.name).value_or(""), c.path) << c.folder;
        const platform::PlayerFolders portable = platform::PortablePlayerFolders(c.folder);
        EXPECT_EQ(platform::PlayerFile(portable, platform::PlayerFileKind::Saves, c.name), c.path)
            << c.folder;
        // Shipped data and the player's own files both lie in a portable game folder.
        game.gameDir = c.folder;
        game.playerFolders = portable;
        EXPECT_EQ(DataPath(c.name), c.path) << c.folder;
        EXPECT_EQ(ConfinedDataPath(c.name), c.path) << c.folder;
        EXPECT_EQ(PlayerFilePath(platform::PlayerFileKind::Settings, c.name), c.path) << c.folder;
    }
    // A path that is already absolute comes back unchanged, backslash included.
    EXPECT_EQ(platform::AbsolutePath("/home/a/game\\copy"), "/home/a/game\\copy");
}

TEST(LevelNames, ANameFromTheDataStaysBelowTheGameFolder) {
    const struct {
        const char* name;
        const char* path; // "" when refused
    } cases[] = {
        {"gfx\\tut\\a.dds", "/g/gfx/tut/a.dds"},
        {"a..b/c.dds", "/g/a..b/c.dds"},
        {"..", ""},
        {"..\\profiles\\data.zqf", ""},
        {"gfx/../../x", ""},
        {"/etc/passwd", ""},
        {"\\etc\\passwd", ""},
        {"C:\\x.dds", ""},
        {"gfx//a.dds", ""},
        {"gfx\\\\a.dds", ""},
        {"gfx/", ""},
        {"", ""},
    };
    game.gameDir = "/g/";
    // What counts is the path component, after backslashes became slashes: ".." on its own is
    // refused wherever it stands, while "a..b" is an ordinary name. Absolute paths, drive letters,
    // empty components and the empty name are refused too, and a refusal comes back as an empty
    // string.
    for (const auto& c : cases) {
        EXPECT_EQ(ConfinedDataPath(c.name), c.path) << c.name;
        EXPECT_EQ(platform::IsConfinedRelativePath(c.name), *c.path != 0) << c.name;
    }
}

TEST(LevelNames, TheEngineReadsBelowAFolderWithABackslash) {
    TestGameDir base;
    // Here the backslash is part of one folder's name on Linux, not a separator.
    const std::filesystem::path folder = base.File("game\\copy");
    std::filesystem::create_directories(folder / "gfx");
    enginetest::DdsLayout layout;
    const std::vector<uint8_t> dds = enginetest::MakeDds(layout, std::vector<uint8_t>(4 * 4 * 4, 0xFF));
    // The stream is a temporary, so it is closed at the end of this statement and the whole
    // picture is on disk before it is loaded.
    std::ofstream(folder / "gfx" / "a.dds", std::ios::binary)
        .write(reinterpret_cast<const char*>(dds.data()), static_cast<std::streamsize>(dds.size()));
    enginetest::HeadlessEngine h;
    engine::TextureFactory set;
    const std::string inFolder = folder.string() + "/";
    // The same file is loaded by full path and then by a relative name through the search
    // directory. The two keys differ, because a key already taken would be refused.
    EXPECT_TRUE(engine::TextureLoaded(set.LoadTexture(platform::GameFile(inFolder, "gfx\\a.dds"), "abs")));
    engine::Ctx().searchDirectory = inFolder;
    EXPECT_TRUE(engine::TextureLoaded(set.LoadTexture("gfx\\a.dds", "rel")));
    engine::Ctx().searchDirectory.clear();
}

} // namespace
