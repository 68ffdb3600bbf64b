/*
 * Writes small level folders into the engine's test directory and loads them through the real
 * loading functions, checking textures, level values, player state and failures. The order is
 * fixed: write the files, LoadLevelTextures, LoadLevel, then UnloadLevel and UnloadLevelTextures.
 * The textures come first because they define the object kinds that LoadLevel accepts. One set of
 * textures can serve several loads of its level, and game.session exists only while a level is
 * loaded.
 */
#include "NullGame.h"
#include "engine/Landscape.h"
#include "engine/Scene.h"
#include "engine/TextureFactory.h"
#include "game/profiles/PaintColors.h"
#include "game/profiles/Profiles.h"
#include "game/sound/SoundSystem.h"
#include "game/world/LevelLoading.h"
#include "game/world/LevelSession.h"
#include "game/world/LevelTables.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <vector>

namespace lf = gamedata::level;

namespace {

class WorldLoadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Error messages are kept for LastMessage instead of opening a window that would hold up
        // the test run.
        platform::SetMessagesHeadless(true);
        LoadProfiles();
        game.sound = new SoundSystem({.gameDir = game.gameDir, .log = LogLine});
    }
    // A failed ASSERT leaves a test with its level still loaded, so the level is unloaded here,
    // while the sound system and the engine still exist. game.sound is a plain pointer that owns
    // its object, so it is deleted by hand and cleared for the next test.
    void TearDown() override {
        if ((game.session != nullptr)) UnloadLevel();
        delete game.sound;
        game.sound = nullptr;
    }
    // A level folder with the given objects (kind, name, z) and one box.
    void WriteLevel(int n, const std::string& textures, const std::vector<lf::Object>& objects,
                    const std::string& info = "[main]\n") {
        const std::string dir = "lvl/level" + std::to_string(n) + "/";
        engine_.dir.Write(dir + "info.zqi", info);
        engine_.dir.Write(dir + "textures", textures);
        // The file is one block of fixed size, whatever the number of objects. It starts out as
        // zeros, then the 16-bit count and the records are copied to their offsets.
        std::string merged(lf::kObjectBlockSize, '\0');
        const auto count = static_cast<int16_t>(objects.size());
        std::memcpy(&merged[lf::kObjectCountOffset], &count, 2);
        // Records are numbered from 1 in the file, so objects[0] goes to ObjectOffset(1).
        for (size_t k = 0; k < objects.size(); ++k)
            std::memcpy(&merged[lf::ObjectOffset(k + 1)], &objects[k], lf::kObjectSize);
        engine_.dir.Write(dir + "merged.obj", merged);
        std::string boxes(lf::kBoxBlockSize, '\0');
        // The count says one box while its record stays all zeros, which loads as a valid box.
        const int16_t one = 1;
        std::memcpy(&boxes[lf::kBoxCountOffset], &one, 2);
        engine_.dir.Write(dir + "collision.obj", boxes);
    }
    static lf::Object Obj(int kind, const char* name, float z) {
        lf::Object o{};
        o.kind = static_cast<uint8_t>(kind);
        std::strncpy(o.name, name, sizeof o.name);
        o.z = z;
        o.scale = 2;
        return o;
    }
    NullGame engine_;
};

TEST_F(WorldLoadingTest, PlaceholderLinesKeepTheNumbering) {
    // Each line takes a number, and a + takes one without giving a texture: b.dds is kind 3 and
    // ObjTex2 does not exist. If the + were skipped, objects of kind 3 would lose their image.
    WriteLevel(3, "a.dds\n+\nb.dds\n", {});
    // The ratio is looked up by file name, so x=4 widens kind 3 alone. The height that is not
    // given, and kinds without a section, stay at 1.
    engine_.dir.Write("gfx/ratio.zqi", "[b.dds]\nx=4\n");
    ASSERT_TRUE(LoadLevelTextures(LevelFolder{3}));
    EXPECT_NE(engine::FindTexture("ObjTex1"), 0);
    EXPECT_EQ(engine::FindTexture("ObjTex2"), 0);
    EXPECT_NE(engine::FindTexture("objtex3"), 0);
    EXPECT_FLOAT_EQ(game.levelTables.kinds[3].width, 4);
    EXPECT_FLOAT_EQ(game.levelTables.kinds[3].height, 1);
    EXPECT_FLOAT_EQ(game.levelTables.kinds[1].width, 1);
    EXPECT_EQ(engine::FindTexture("WaterTex"), 0); // no water in this level
    EXPECT_NE(engine::FindTexture("SKYBOX"), 0);
    UnloadLevelTextures(LevelFolder{3});
    EXPECT_EQ(engine::FindTexture("ObjTex1"), 0);
    EXPECT_EQ(engine::FindTexture("Skybox"), 0);
    EXPECT_NE(engine::FindTexture("CienTex"), 0); // kept for the next level
}

TEST_F(WorldLoadingTest, ListNamesThatLeaveGfxAreNotOpened) {
    WriteLevel(2, "../../secret.dds\n/etc/passwd\nok.dds\n", {});
    ASSERT_TRUE(LoadLevelTextures(LevelFolder{2}));
    // A refused name does not fail the load or remove its kind.
    EXPECT_NE(engine::FindTexture("ObjTex1"), 0); // the kind exists, drawn as a missing image
    UnloadLevelTextures(LevelFolder{2});
}

TEST_F(WorldLoadingTest, PlantSetNumbersAtTheEndsOfTheirRangeNameFilesWithoutOverflow) {
    // Kind 153 adds 2 to the tree set number: 2147483647 + 2 = 2147483649, which no longer fits a
    // 32-bit int, so the sum needs a wider type. The grass number tries the lower end.
    WriteLevel(7, "a.dds\n", {}, "[main]\ntree_tex_no=2147483647\ngrass_tex_no=-2147483648\n");
    ASSERT_TRUE(LoadLevelTextures(LevelFolder{7}));
    EXPECT_NE(engine::FindTexture("ObjTex153"), 0); // drzewo_2147483649.dds: missing, drawn as such
    EXPECT_NE(engine::FindTexture("ObjTex161"), 0);
    UnloadLevelTextures(LevelFolder{7});
}

TEST_F(WorldLoadingTest, NumbersNoLevelReachesGiveTheDefaults) {
    // Values beyond 100000 either way are dropped: 100001 falls back to the default, while 99999
    // and -100000 itself are kept. Each value is judged alone, so one bad number does not cost the
    // others.
    engine_.dir.Write(
        "lvl/level8/info.zqi",
        "[main]\nstart_x=3e38\nstart_y=-1e30\nwater_height=100001\nfog_end=99999\nend_x=-100000\n");
    const LevelInfo info = ReadLevelInfo(LevelFolder{8});
    EXPECT_FLOAT_EQ(info.startX, 0);
    EXPECT_FLOAT_EQ(info.startY, 10);
    EXPECT_FLOAT_EQ(info.waterHeight, 0);
    EXPECT_FLOAT_EQ(info.fogEnd, 99999);
    EXPECT_FLOAT_EQ(info.endX, -100000);
}

TEST_F(WorldLoadingTest, EmptyInfoGivesTheDefaults) {
    // The list names one texture, for kind 1. Kind 151 is a plant kind, which exists without a
    // line in the list.
    WriteLevel(1, "a.dds\n", {Obj(1, "box", 30), Obj(151, "tree", 10)});
    // Must be set before LoadLevel, which gives the player his hit points by difficulty, here 5.
    game.profiles[0].difficulty = 2;
    ASSERT_TRUE(LoadLevelTextures(LevelFolder{1}));
    ASSERT_TRUE(LoadLevel(LevelFolder{1}));
    EXPECT_FLOAT_EQ(game.player.x, 0);
    EXPECT_FLOAT_EQ(game.player.y, 10);
    EXPECT_FLOAT_EQ(CurrentLevelInfo().endX, 1024);
    EXPECT_EQ(CurrentLevelMusic(), "music_level0");
    EXPECT_EQ(CurrentLevelInfo().ambient, "ambient1");
    EXPECT_EQ(game.player.life, 5);
    EXPECT_EQ(game.levelTables.objectCount, 2);
    EXPECT_EQ(game.levelTables.boxCount, 1);
    EXPECT_EQ(game.currentLevel, 1);
    EXPECT_FLOAT_EQ(game.camera.x, 2.5f);
    UnloadLevel();
    UnloadLevelTextures(LevelFolder{1});
}

// The level's values go with its session; outside a level they read as a level without an info.zqi, with
// no music.
TEST_F(WorldLoadingTest, LeavingALevelForgetsItsValues) {
    WriteLevel(2, "a.dds\n", {Obj(1, "box", 30)}, "[main]\nend_x=300\nmusic=music_level3\nsnowing=1\n");
    ASSERT_TRUE(LoadLevelTextures(LevelFolder{2}));
    // The second visit shows that unloading forgets the values without spoiling the next load,
    // with the textures left in place throughout.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(LoadLevel(LevelFolder{2}));
        EXPECT_FLOAT_EQ(CurrentLevelInfo().endX, 300);
        EXPECT_EQ(CurrentLevelInfo().snowing, 1);
        EXPECT_EQ(CurrentLevelMusic(), "music_level3");
        UnloadLevel();
        EXPECT_FLOAT_EQ(CurrentLevelInfo().endX, 1024);
        EXPECT_EQ(CurrentLevelInfo().snowing, 0);
        // A loaded level that names no music plays music_level0; outside a level the name is
        // empty.
        EXPECT_EQ(CurrentLevelMusic(), "");
    }
    UnloadLevelTextures(LevelFolder{2});
}

// A level load starts the player anew but for his hit points (when no difficulty sets them), his
// invulnerability and its blink, the death flag and the building flag; the hints' fades and the tutorial's
// countdown go on as well.
TEST_F(WorldLoadingTest, ALevelLoadKeepsOnlyWhatCarriesOver) {
    WriteLevel(3, "a.dds\n", {Obj(1, "box", 30)});
    game.profiles[0].difficulty = 7; // no difficulty's hit points
    ASSERT_TRUE(LoadLevelTextures(LevelFolder{3}));
    Player& p = game.player;
    p.life = 2;
    p.godMode = p.blinkDimmed = p.dead = p.inBuilding = true;
    // Set so that the load has something to clear; these and the speed must not survive it.
    p.bulletTime = p.rapidFire = true;
    p.speed = 2;
    game.carriedOver.popupFades[3] = {PopupFade::kShown, 1};
    game.carriedOver.tutorialCountdownArmed = true;
    ASSERT_TRUE(LoadLevel(LevelFolder{3}));
    EXPECT_EQ(p.life, 2);
    EXPECT_TRUE(p.godMode && p.blinkDimmed && p.dead && p.inBuilding);
    EXPECT_FALSE(p.bulletTime || p.rapidFire);
    EXPECT_EQ(p.speed, 0);
    EXPECT_EQ(game.carriedOver.popupFades[3].state, PopupFade::kShown);
    EXPECT_EQ(game.carriedOver.popupFades[3].alpha, 1);
    EXPECT_TRUE(game.carriedOver.tutorialCountdownArmed);
    UnloadLevel();
    UnloadLevelTextures(LevelFolder{3});
}

TEST_F(WorldLoadingTest, GrassLaysNoShadowButGrassWithACapitalDoes) {
    // Of the three objects the box and the one named Grass lay a shadow. Both plants are of kind
    // 161, so it is the exact name that decides, not the kind.
    WriteLevel(6, "a.dds\n", {Obj(1, "box", 30), Obj(161, "grass", 20), Obj(161, "Grass", 20)});
    ASSERT_TRUE(LoadLevelTextures(LevelFolder{6}));
    ASSERT_TRUE(LoadLevel(LevelFolder{6}));
    EXPECT_EQ(game.session->landscape->ShadowCount(), 2);
    UnloadLevel();
    UnloadLevelTextures(LevelFolder{6});
}

// Every case damages one thing in a good level and expects the load to fail as a whole: no
// session, no meshes left over, and a message that says where the fault is.
TEST_F(WorldLoadingTest, BadLevelFilesLoadNothing) {
    struct Case {
        const char* what;
        std::function<void()> damage;
        // Text the message must contain. Most cases ask for the level's name, while those about a
        // bad number ask for the file, the record and the field.
        const char* said = "level4";
    };
    const auto dir = [&](const char* f) { return engine_.dir.File(std::string("lvl/level4/") + f); };
    const Case cases[] = {
        {"missing merged.obj", [&] { std::filesystem::remove(dir("merged.obj")); }},
        {"short collision.obj", [&] { std::filesystem::resize_file(dir("collision.obj"), 100); }},
        {"object count 20001",
         [&] {
             std::string m(lf::kObjectBlockSize, '\0');
             const int16_t n = 20001;
             std::memcpy(&m[lf::kObjectCountOffset], &n, 2);
             engine_.dir.Write("lvl/level4/merged.obj", m);
         }},
        {"box count -1",
         [&] {
             std::string b(lf::kBoxBlockSize, '\0');
             const int16_t n = -1;
             std::memcpy(&b[lf::kBoxCountOffset], &n, 2);
             engine_.dir.Write("lvl/level4/collision.obj", b);
         }},
        {"unknown kind", [&] { WriteLevel(4, "a.dds\n+\n", {Obj(2, "box", 30)}); }},
        {"object turned by NaN",
         [&] {
             lf::Object o = Obj(1, "box", 30);
             // NaN fails every ordinary comparison, so a range check has to be written so that it
             // refuses NaN as well.
             o.rotZ = std::numeric_limits<float>::quiet_NaN();
             WriteLevel(4, "a.dds\n", {o});
         },
         "merged.obj - obiekt 1: rotZ = nan"},
        {"box at the float limit",
         [&] {
             std::string b(lf::kBoxBlockSize, '\0');
             const int16_t n = 1;
             // Still a finite float, so a test for infinity or NaN alone would let it through.
             const float huge = 3.4e38f;
             std::memcpy(&b[lf::kBoxCountOffset], &n, 2);
             std::memcpy(&b[lf::BoxOffset(1) + offsetof(lf::Box, height)], &huge, 4);
             engine_.dir.Write("lvl/level4/collision.obj", b);
         },
         "collision.obj - pudlo kolizji 1: height = 3.4e+38"},
    };
    for (const Case& k : cases) {
        // Writes all the files anew, so damage from the case before does not carry over.
        WriteLevel(4, "a.dds\n", {Obj(1, "box", 30)});
        k.damage();
        ASSERT_TRUE(LoadLevelTextures(LevelFolder{4}));
        // Counted after the textures are loaded, so a difference can come only from the failed
        // LoadLevel.
        const int meshesBefore = game.scene->MeshCount();
        EXPECT_FALSE(LoadLevel(LevelFolder{4})) << k.what;
        EXPECT_EQ(game.session, nullptr) << k.what;
        EXPECT_EQ(game.scene->MeshCount(), meshesBefore) << k.what;
        EXPECT_NE(platform::LastMessage().find(k.said), std::string::npos)
            << k.what << ": " << platform::LastMessage();
        UnloadLevelTextures(LevelFolder{4});
    }
}

TEST_F(WorldLoadingTest, LoadingTwentyTimesLeavesNothingBehind) {
    WriteLevel(5, "a.dds\nb.dds\n", {Obj(1, "box", 30), Obj(2, "grass", 20), Obj(161, "grass", 15)});
    ASSERT_TRUE(LoadLevelTextures(LevelFolder{5}));
    // The counts are taken with the textures loaded and no level, the same condition as after each
    // round. Both texture stores are added up, so something left behind in either shows.
    const int meshes = game.scene->MeshCount();
    const int textures = game.textures->Count() + game.levelTextures->Count();
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(LoadLevel(LevelFolder{5}));
        UnloadLevel();
    }
    EXPECT_EQ(game.scene->MeshCount(), meshes);
    EXPECT_EQ(game.textures->Count() + game.levelTextures->Count(), textures);
    UnloadLevelTextures(LevelFolder{5});
}

} // namespace
