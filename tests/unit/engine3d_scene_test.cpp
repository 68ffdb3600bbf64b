// The scene's meshes and the recorded frame: counts, per-draw state as recorded and as submitted, the
// moment of submission, materials and the projection of points to the screen.
#include <cmath>
#include <gtest/gtest.h>

#include "engine/Atmosphere.h"
#include "engine/Camera.h"
#include "engine/Color.h"
#include "engine/EngineStats.h"
#include "engine/Landscape.h"
#include "engine/Lights.h"
#include "engine/MaterialFactory.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/RenderSurface.h"
#include "engine/Scene.h"
#include "engine/Screen2D.h"
#include "engine/scene3d/World3D.h"
#include "engine3d_test_support.h"

namespace {

// The engine is declared before the scene, so it is built first and destroyed last. The scene then
// still has an engine when its meshes go.
class SceneTest : public ::testing::Test {
  protected:
    engine3dtest::Engine3D e;
    engine::Scene scene;
};

// Byte i of the packed extra value, counted from the lowest: 0 holds the fog, 1 the alpha
// reference and 2 the fade-out of adding draws.
uint8_t ExtraByte(const engine::Vertex3D& v, int i) {
    return static_cast<uint8_t>(v.extra >> (8 * i));
}

TEST_F(SceneTest, MeshesAreCountedUntilDestroyed) {
    // The engine's count covers more than this scene, so it is compared with its starting value,
    // while MeshCount is compared with absolute numbers.
    const int base = engine::GetEngineStats().liveMeshes;
    engine::Mesh* a = scene.CreateBillboard(0, 1, 1);
    scene.CreateBillboard(0, 2, 2);
    scene.CreateMeshBuilder();
    EXPECT_EQ(scene.MeshCount(), 3);
    EXPECT_EQ(engine::GetEngineStats().liveMeshes, base + 3);
    scene.DestroyMesh(a);
    scene.DestroyMesh(a); // already gone: ignored
    scene.DestroyMesh(nullptr);
    EXPECT_EQ(scene.MeshCount(), 2);
    EXPECT_EQ(engine::GetEngineStats().liveMeshes, base + 2);
    // Takes the two meshes whose pointers were not kept above.
    scene.DestroyAllMeshes();
    EXPECT_EQ(scene.MeshCount(), 0);
    EXPECT_EQ(engine::GetEngineStats().liveMeshes, base);
}

// One mesh is drawn three times with different state. Render has to copy that state into the
// record; a record that only pointed at the mesh would show the last values three times.
TEST_F(SceneTest, EachRenderKeepsTheStateOfItsMoment) {
    engine::Mesh* m = scene.CreateBillboard(3, 2, 1);
    struct Draw {
        float x, y, z;
        uint32_t colour;
        float rotZ;
    } draws[] = {{1, 2, 30, 0xFF112233u, 0}, {4, 5, 40, 0x80FFFFFFu, 1.5f}, {-7, 0, 60, 0x00000000u, -2}};
    for (const Draw& d : draws) {
        m->SetColor(d.colour);
        m->SetPosition(d.x, d.y, d.z);
        m->SetRotation(0, 0, d.rotZ);
        m->Render();
    }
    m->SetPosition(99, 99, 99); // after the fact: changes nothing recorded
    const engine::FrameRecorder& rec = engine::World3D().recorder;
    ASSERT_EQ(rec.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rec.At(i).pos[0], draws[i].x);
        EXPECT_EQ(rec.At(i).pos[2], draws[i].z);
        EXPECT_EQ(rec.At(i).colour, draws[i].colour);
        EXPECT_EQ(rec.At(i).rot[2], draws[i].rotZ);
        EXPECT_EQ(rec.At(i).texture, 3);
    }
}

TEST_F(SceneTest, FogAndBlendingTravelWithEachDrawAndRunsMergeOnlyWhereStateAllows) {
    engine::Atmosphere atmosphere;
    // Fog is switched off and on between the draws below. Since submission happens much later, the
    // setting has to be stored with each draw rather than read at the end.
    atmosphere.SetFogRange(60, 100);
    engine::Mesh* sky = scene.CreateMeshBuilder();
    sky->AddBox({.texture = 5, .repeatX = 19});
    engine::Mesh* puff = scene.CreateBillboard(7, 1, 1);
    puff->SetBlendingMode(engine::MeshBlend::Alpha);
    puff->SetAlphaTest(true, 1, true);
    engine::Mesh* other = scene.CreateBillboard(8, 1, 1);

    atmosphere.SetFogEnable(false);
    sky->Render();
    atmosphere.SetFogEnable(true);
    puff->SetColor(0xFFFF0000u);
    puff->Render();
    puff->SetColor(0x8000FF00u);
    puff->Render(); // same state: joins the run
    puff->SetBlendFactors(engine::BlendFactor::SrcAlpha, engine::BlendFactor::One);
    puff->Render(); // additive: a run of its own
    puff->ClearBlendFactors();
    puff->Render();                  // back to alpha blending
    other->Render();                 // another texture
    EXPECT_EQ(e.backend->frames, 0); // nothing is drawn until something else needs the target
    e.engine.RenderToScreen();
    ASSERT_EQ(e.backend->frames, 1);

    ASSERT_EQ(e.backend->skyRuns.size(), 1u);
    EXPECT_EQ(ExtraByte(e.backend->vertices[static_cast<size_t>(e.backend->skyRuns[0].first)], 0), 0)
        << "the sky was recorded without fog";
    // A billboard is 6 vertices, so the first run of 12 is the two alpha-blended puffs, merged
    // although their colours differ. The adding puff splits the sequence, and the puff after it
    // cannot join the first run because draw order has to hold. The last run has another texture
    // and no depth writing, as only the puff was given an alpha test.
    struct Want {
        int count;
        engine::BlendFactor dst;
        bool depthWrite;
    } want[] = {{12, engine::BlendFactor::InvSrcAlpha, true},
                {6, engine::BlendFactor::One, true},
                {6, engine::BlendFactor::InvSrcAlpha, true},
                {6, engine::BlendFactor::InvSrcAlpha, false}};
    ASSERT_EQ(e.backend->runs.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(e.backend->runs[i].count, want[i].count) << i;
        EXPECT_EQ(e.backend->runs[i].dst, want[i].dst) << i;
        EXPECT_EQ(e.backend->runs[i].depthWrite, want[i].depthWrite) << i;
    }
    const engine::Vertex3D& red = e.backend->vertices[static_cast<size_t>(e.backend->runs[0].first)];
    // The second puff starts 6 vertices into the merged run.
    const engine::Vertex3D& green = e.backend->vertices[static_cast<size_t>(e.backend->runs[0].first) + 6];
    const engine::Vertex3D& glow = e.backend->vertices[static_cast<size_t>(e.backend->runs[1].first)];
    // Mesh colours are written as 0xAARRGGBB, while a vertex keeps red in the lowest byte. So
    // 0xFFFF0000 becomes 0xFF0000FF, and the green one looks the same both ways because its red
    // and blue are zero.
    EXPECT_EQ(red.rgba, 0xFF0000FFu); // bytes r, g, b, a
    EXPECT_EQ(green.rgba, 0x8000FF00u);
    EXPECT_EQ(ExtraByte(red, 0), 0xFF); // fogged
    EXPECT_EQ(ExtraByte(red, 1), 1);    // alpha reference
    EXPECT_EQ(ExtraByte(glow, 2), 0xFF) << "an adding draw fades out in fog instead of turning fog-coloured";
    EXPECT_EQ(ExtraByte(red, 2), 0);
    EXPECT_EQ(engine::World3D().recorder.Count(), 0); // a new frame starts
}

// The frame count is read after each of three triggers: a clear, a 2D batch and the end of drawing
// to a surface. Each must submit what was recorded before it, or the 3D draws would land in the
// wrong order or on the wrong target.
TEST_F(SceneTest, AFrameIsSubmittedBeforeTheFirst2DBatchAndAtARenderTargetChange) {
    engine::Mesh* m = scene.CreateBillboard(0, 1, 1);
    m->Render();
    e.engine.Clear(); // what was recorded before a clear is drawn before it
    EXPECT_EQ(e.backend->frames, 1);
    engine::Screen2D screen;
    m->Render();
    screen.DrawFilledBoxGradient(0, 0, 10, 10, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);
    screen.End();
    EXPECT_EQ(e.backend->frames, 2);
    engine::RenderSurface* surface = scene.CreateRenderSurface(64, 64);
    // The mesh is recorded while the surface is the target, so it has to be submitted before
    // EndRender switches back.
    surface->StartRender(true);
    m->Render();
    surface->EndRender();
    EXPECT_EQ(e.backend->frames, 3);
}

TEST_F(SceneTest, BillboardsWithAMaterialAreLitByItAndOthersStayFullBright) {
    engine::MaterialFactory materials;
    // Ambient 0.2 and emissive 0.2 add up to 0.4, and 0.4 * 255 = 102 is the red expected below.
    // Diffuse is zero, so no directional light could change the result.
    const int soldier = materials.CreateMaterial(
        "soldiermat", {.ambient = {0.2f, 0.2f, 0.2f}, .diffuse = {0, 0, 0}, .emissive = {0.2f, 0.2f, 0.2f}});
    // Materials are found by name regardless of case.
    EXPECT_EQ(engine::FindMaterial("SoldierMat"), soldier);
    EXPECT_EQ(engine::FindMaterial("SOLDIERMAT"), soldier);
    engine::Mesh* lit = scene.CreateBillboard(0, 1, 1);
    lit->SetMaterial(soldier);
    lit->SetLightingMode(true);
    lit->SetColor(0xFFFFFFFFu);
    lit->Render();
    // No lighting mode is set here: having a material is enough to be lit by it.
    engine::Mesh* withMaterial = scene.CreateBillboard(0, 1, 1);
    withMaterial->SetMaterial(soldier);
    withMaterial->SetColor(0xFFFFFFFFu);
    withMaterial->Render();
    // The opposite case, lighting without a material, must leave white unchanged.
    engine::Mesh* switchedOn = scene.CreateBillboard(0, 1, 1);
    switchedOn->SetLightingMode(true);
    switchedOn->SetColor(0xFFFFFFFFu);
    switchedOn->Render();
    engine::Mesh* plain = scene.CreateBillboard(0, 1, 1);
    plain->SetColor(0xFFFFFFFFu);
    plain->Render();
    e.engine.RenderToScreen();
    // Four billboards of 6 vertices each, in the order rendered, so 0, 6, 12 and 18 are the first
    // vertices of each one.
    ASSERT_EQ(e.backend->vertices.size(), 24u);
    EXPECT_EQ(e.backend->vertices[0].rgba & 0xFFu, 102u); // 0.4 of 255
    EXPECT_EQ(e.backend->vertices[6].rgba & 0xFFu, 102u);
    EXPECT_EQ(e.backend->vertices[12].rgba, 0xFFFFFFFFu); // the default material is fully ambient
    EXPECT_EQ(e.backend->vertices[18].rgba, 0xFFFFFFFFu);
}

TEST_F(SceneTest, PointsProjectThroughTheLevelCamera) {
    engine::Camera camera;
    // The look-at sets a view straight along +z. The SetPosition after it moves the camera up to y
    // = 5 and keeps that direction, which is why (10, 5, 24.8) lands in the middle of the screen
    // and not above it.
    camera.SetLookAt(10, 0, 0, 10, 0, 100);
    camera.SetPosition(10, 5, 0);
    scene.SetViewFrustum(40, 110);
    engine::Screen2D screen;
    // Half the height seen at distance 24.8 with a 40 degree vertical field of view: tan 20 * 24.8
    // is about 9.03. A point that far above the centre lies on the top edge, and 4/3 of it to the
    // side, about 12.04, reaches the right edge of a 640 x 480 screen.
    const float half = std::tan(20.0f * 3.14159265f / 180.0f) * 24.8f;
    struct Case {
        float x, y, z;
        bool visible;
        float sx, sy;
    } cases[] = {
        {10, 5, 24.8f, true, 320, 240},
        {10 + half * 640.0f / 480.0f, 5, 24.8f, true, 640, 240},
        {10, 5 + half, 24.8f, true, 320, 0},
        {10, 5 - half / 2, 24.8f, true, 320, 360},
        {10, 5, -3, false, 0, 0},
    };
    for (const Case& c : cases) {
        float sx = -1, sy = -1;
        EXPECT_EQ(screen.Project3DPointTo2D(c.x, c.y, c.z, sx, sy), c.visible);
        // A point behind the camera has no screen position to compare.
        if (!c.visible) continue;
        EXPECT_NEAR(sx, c.sx, 0.05f) << c.x << "," << c.y;
        EXPECT_NEAR(sy, c.sy, 0.05f) << c.x << "," << c.y;
    }
}

TEST_F(SceneTest, LoadingAndUnloadingTwentyTimesLeavesNothingBehind) {
    // Taken before anything is created, so the comparison at the end covers all twenty rounds.
    const engine::EngineStats before = engine::GetEngineStats();
    engine::MaterialFactory materials;
    for (int round = 0; round < 20; ++round) {
        // Lights, camera and atmosphere are locals of the loop body, so each round also runs their
        // destructors.
        engine::Lights lights;
        engine::Camera camera;
        engine::Atmosphere atmosphere;
        auto* land = new engine::Landscape();
        land->SetFlatSize(1024, 256);
        for (int k = 0; k < 50; ++k)
            land->AddShadowDecal(
                {.color = 0x4C000000u, .x1 = 1.0f * k, .z1 = 20, .x2 = 1.0f * k + 2, .z2 = 24});
        lights.CreateDirectionalLight(0, -2, -3, 1, 1, 1);
        materials.CreateMaterial("landmat");
        engine::Mesh* sky = scene.CreateMeshBuilder();
        sky->AddBox({.texture = 0, .repeatX = 19});
        for (int k = 0; k < 10; ++k)
            scene.CreateBillboard(0, 1, 1)->Render();
        sky->Render();
        land->RenderWater();
        land->RenderTerrain();
        e.engine.RenderToScreen();
        // One buffer more than at the start, in every round. A buffer left over from an earlier
        // round would already show here as a second one.
        EXPECT_EQ(engine::GetEngineStats().backendBuffers, before.backendBuffers + 1);
        scene.DestroyMesh(sky);
        scene.DestroyAllMeshes();
        // The landscape is released explicitly before it is deleted, while the engine is still
        // running.
        land->Destroy();
        delete land;
        materials.DeleteAll();
    }
    const engine::EngineStats after = engine::GetEngineStats();
    EXPECT_EQ(after.liveMeshes, before.liveMeshes);
    EXPECT_EQ(after.backendBuffers, before.backendBuffers);
    EXPECT_EQ(after.backendTextures, before.backendTextures);
    EXPECT_EQ(after.registeredTextures, before.registeredTextures);
    // The test never removes its directional light itself; by now the Lights object that made it
    // has gone out of scope.
    EXPECT_EQ(engine::World3D().lightCount, 0);
}

TEST_F(SceneTest, AFrameFullerThanTheRecorderDropsTheRestSafely) {
    engine::Mesh* m = scene.CreateBillboard(0, 1, 1);
    // Goes 100 draws past the limit. Count must stop at kCapacity while Dropped takes the excess,
    // so the loss can be seen.
    for (int i = 0; i < engine::FrameRecorder::kCapacity + 100; ++i)
        m->Render();
    EXPECT_EQ(engine::World3D().recorder.Count(), engine::FrameRecorder::kCapacity);
    EXPECT_EQ(engine::World3D().recorder.Dropped(), 100);
    e.engine.RenderToScreen();
    // Every draw that was kept still yields its full 6 vertices, so the overflow has not damaged
    // the recorded part of the frame.
    EXPECT_EQ(e.backend->vertices.size(), static_cast<size_t>(engine::FrameRecorder::kCapacity) * 6);
}

} // namespace
