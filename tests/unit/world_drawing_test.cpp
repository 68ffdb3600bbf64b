/*
 * Fills the level's object table by hand, calls DrawLevelObjects and looks at what it leaves
 * behind: the count of rendered objects, each object's sway angle and the draws kept by the frame
 * recorder. The recorder gathers draws until it is cleared, so a test that reads it clears it just
 * before drawing. Table, camera and player belong to the global game, and each test starts from
 * the same small scene. Building and name lookups are tested without drawing.
 */
#include "NullGame.h"
#include "engine/Mesh.h"
#include "engine/scene3d/World3D.h"
#include "game/world/Buildings.h"
#include "game/world/LevelSession.h"
#include "game/world/LevelTables.h"
#include "game/world/WorldDrawing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class WorldDrawingTest : public ::testing::Test {
  protected:
    // Objects made by Add are of kind 1, so that is the one kind that needs a mesh. Camera and
    // player both stand at x = 100, and one frame lasts 16 ms.
    void SetUp() override {
        game.session = std::make_unique<LevelSession>();
        game.session->kindMeshes[1] = game.scene->CreateBillboard(0, 1, 1);
        game.display.objectDetail = 4;
        game.levelTables.objectCount = 0;
        std::memset(&game.levelTables.Object(0), 0, sizeof(LevelObject));
        game.camera.x = 100;
        game.player.x = 100;
        game.player.z = 24.8f;
        game.stepMs = 16;
    }
    // Runs before engine_ is destroyed, so the session goes while the scene that made its meshes
    // still exists.
    void TearDown() override {
        game.session.reset();
        game.levelTables.objectCount = 0;
    }
    // The count is raised first because objects are numbered from 1. The record is cleared, so
    // detail, fadeNear, colour and the like are 0 unless the test sets them through the returned
    // reference, which points into the table itself.
    LevelObject& Add(float x, float z, const char* name = "box", float scale = 1) {
        LevelObject& o = game.levelTables.Object(++game.levelTables.objectCount);
        std::memset(&o, 0, sizeof o);
        o.x = x;
        o.z = z;
        o.scale = scale;
        o.kind = 1;
        std::strncpy(o.name, name, sizeof o.name);
        o.swayDir = 1;
        o.swaySpeed = 2;
        return o;
    }
    NullGame engine_;
};

TEST_F(WorldDrawingTest, VisibilityWindowGrowsWithDepth) {
    struct Case {
        float dx, z;
        bool drawn;
    };
    // At depth 50 the half-width is 43.5, so 43.4 is drawn and 43.6 is not. At depth 10 it would
    // be 8.7, and the minimum of 12 takes over. At depth 100 the cap of 50 hides 50.1. An object
    // straight ahead must also be deeper than 6.
    const Case cases[] = {
        // 0.87 per unit of depth, capped at 50 (from 57.5 deep) and at least 12.
        {49.9f, 60, true}, {50, 60, false},    {-49.9f, 60, true}, {43.4f, 50, true}, {43.6f, 50, false},
        {11.9f, 10, true}, {12.1f, 10, false}, {0, 6, false},      {0, 6.01f, true},  {50.1f, 100, false},
    };
    for (const Case& k : cases) {
        // Starts the table over, so that each row draws a single object in slot 1.
        game.levelTables.objectCount = 0;
        Add(game.camera.x + k.dx, k.z);
        DrawLevelObjects();
        EXPECT_EQ(game.renderedObjects, k.drawn ? 1 : 0) << k.dx << " beside, " << k.z << " deep";
    }
}

TEST_F(WorldDrawingTest, DetailAndTakenFlagHideObjects) {
    // Detail 4 is hidden at the display setting of 3 below, so the one object drawn first is the
    // flag, and taking the flag leaves none.
    Add(100, 30).detail = 4;
    Add(100, 30, "flagakoncowa.dds");
    game.display.objectDetail = 3;
    DrawLevelObjects();
    EXPECT_EQ(game.renderedObjects, 1);
    game.ctfFlagTaken = true;
    DrawLevelObjects();
    EXPECT_EQ(game.renderedObjects, 0);
}

TEST_F(WorldDrawingTest, AHouseMarksThePlayerInsideWhateverIsDrawn) {
    Add(100, 30, "dom", 8).fadeNear = 1;
    Add(300, 30, "dom", 8).fadeNear = 1;
    game.levelTables.Object(2).detail = 4; // never drawn at any detail setting
    struct Case {
        float playerX;
        bool inside;
    };
    // A house of scale 8 reaches a little over 4.8 to each side of its x: 104.8 is inside and
    // 104.95 is not. The second house answers as well, although its detail keeps it from being
    // drawn.
    const Case cases[] = {{100, true},  {103.9f, true}, {104.8f, true}, {104.95f, false},
                          {108, false}, {300, true},    {295.5f, true}, {200, false}};
    for (const Case& k : cases)
        EXPECT_EQ(InsideBuilding(game.levelTables, k.playerX), k.inside) << k.playerX;
}

// By value: the records are packed, and a reference to one of their floats may be misaligned.
float Sway(const LevelObject& o) {
    return o.rotZ;
}

TEST_F(WorldDrawingTest, SwayStaysWithinItsLimits) {
    LevelObject& grass = Add(100, 30, "grass");
    LevelObject& bush = Add(101, 30, "krzak_1");
    LevelObject& tree = Add(102, 30, "drzewo_x");
    // 2000 frames of 16 ms are 32 s, long enough for a sway that failed to turn back to pass its
    // limit. The limits are checked after each frame, as the last angle alone would not show an
    // overshoot.
    for (int frame = 0; frame < 2000; ++frame) {
        DrawLevelObjects();
        ASSERT_LE(std::abs(grass.rotZ), 2.1f);
        ASSERT_LE(std::abs(tree.rotZ), 1.1f);
    }
    EXPECT_NE(Sway(grass), 0);
    EXPECT_NE(Sway(bush), 0);
    EXPECT_NE(Sway(tree), 0);
}

TEST_F(WorldDrawingTest, SnowStopsGrassButNotBushes) {
    game.session->info.snowing = 1;
    LevelObject& grass = Add(100, 30, "grass");
    // The bush is the counter-check: it moves, so the sway is running and the grass stands still
    // because of the snow.
    LevelObject& bush = Add(101, 30, "krzak");
    LevelObject& other = Add(102, 30, "Grass");
    for (int frame = 0; frame < 10; ++frame)
        DrawLevelObjects();
    EXPECT_EQ(Sway(grass), 0);
    EXPECT_NE(Sway(bush), 0);
    EXPECT_EQ(Sway(other), 0); // names are compared with case
}

// Alpha of the recorded draws, in drawing order.
std::vector<float> RecordedAlphas() {
    std::vector<float> out;
    // The colour keeps alpha in its top byte, so 0x80FFFFFF reads as 128 / 255.
    const engine::FrameRecorder& r = engine::World3D().recorder;
    for (int i = 0; i < r.Count(); ++i)
        out.push_back(static_cast<float>(r.At(i).colour >> 24) / 255.0f);
    return out;
}

TEST_F(WorldDrawingTest, ObjectsNearTheCameraAreTranslucentButGrassIsNot) {
    // Stored nearest first, drawn far to near.
    Add(100, 6.5f).colour = static_cast<int32_t>(0xFF102030u);
    Add(100, 10, "grass").colour = static_cast<int32_t>(0xFF102030u);
    Add(100, 12);
    Add(100, 19);
    Add(100, 30).colour = static_cast<int32_t>(0x80FFFFFFu);
    game.player.z = 100; // keeps the soldiers out of the way
    engine::World3D().recorder.Clear();
    DrawLevelObjects();
    const std::vector<float> alphas = RecordedAlphas();
    ASSERT_EQ(alphas.size(), 5u);
    // In drawing order these are the depths 30, 19, 12, 10 and 6.5. The object at 30 keeps its own
    // alpha of 0x80, the grass at 10 stays opaque, and the others fade more the nearer they are:
    // 0.8, 0.65, 0.5.
    const float expected[] = {128 / 255.0f, 0.8f, 0.65f, 1.0f, 0.5f};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(alphas[i], expected[i], 0.01f) << i;
    // The fade keeps the object's tint, so a near prop at night is as dark as the far ones.
    EXPECT_EQ(engine::World3D().recorder.At(4).colour & 0xFFFFFFu, 0x102030u);
}

TEST_F(WorldDrawingTest, SoldiersAreDrawnBetweenTheObjectsAroundTheirDepth) {
    // A reference to the session's own array, so the meshes set here are the ones that get drawn.
    engine::Mesh*(&body)[kAnimChannels] = game.session->body;
    body[kLegs] = game.scene->CreateBillboard(0, 3, 3);
    body[kHead] = game.scene->CreateBillboard(0, 3, 3);
    body[kTorso] = game.scene->CreateBillboard(0, 3, 3);
    body[kArms] = game.scene->CreateBillboard(0, 3, 3);
    body[kLegs]->SetPosition(100, 1, 24.8f);
    struct Case {
        std::vector<float> depths; // nearest first
        size_t layerAt;            // index in drawing order where the legs come
    };
    // With nothing in front of the soldiers they come after the nearest object.
    const Case cases[] = {{{20, 30}, 0}, {{10, 20, 30, 40}, 1}, {{30, 40}, 1}, {{10, 20}, 2}, {{}, 0}};
    for (const Case& k : cases) {
        game.levelTables.objectCount = 0;
        for (float z : k.depths)
            Add(100, z);
        engine::World3D().recorder.Clear();
        DrawLevelObjects();
        const engine::FrameRecorder& r = engine::World3D().recorder;
        // Each object gives one draw and the four body meshes give one each.
        ASSERT_EQ(r.Count(), static_cast<int>(k.depths.size()) + 4);
        // No object in the table has a depth of 24.8, so finding it at this index means a body
        // mesh and not an object.
        EXPECT_FLOAT_EQ(r.At(static_cast<int>(k.layerAt)).pos[2], 24.8f) << k.depths.size();
    }
    // Relies on the last row above having no objects: the table is empty here, so all the recorded
    // draws are body parts.
    game.player.duck = true;
    engine::World3D().recorder.Clear();
    DrawLevelObjects();
    EXPECT_EQ(engine::World3D().recorder.Count(), 3); // legs, head and arms: no torso while ducking
}

TEST(WorldNamesTest, NamesAreExactOrPrefixWithinTwentySixCharacters) {
    // A name that fills its field has no terminator, so the comparison must stop after 26
    // characters. It must not take a name that merely begins with a for the name a either.
    char name[26];
    std::memset(name, 'a', sizeof name); // no terminator: all 26 characters count
    EXPECT_FALSE(ObjectNameIs(name, "a"));
    EXPECT_TRUE(ObjectNameStarts("kwiatek", "kwiat"));
    EXPECT_FALSE(ObjectNameStarts("Kwiat", "kwiat"));
    EXPECT_TRUE(ObjectNameIs("grass", "grass"));
}

} // namespace
