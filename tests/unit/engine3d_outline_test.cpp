// Billboards drawn only inside their picture's visible outline: the outline holds every visible texel,
// and the trimmed shape is used only where it leaves the picture unchanged.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "engine/core/EngineContext.h"
#include "engine/image/AlphaOutline.h"
#include "engine3d_test_support.h"

namespace {

using enginetest::Disc;

// Whether (u, v) lies inside the convex outline (either winding).
bool Inside(const engine::AlphaOutline& o, float u, float v) {
    int sign = 0;
    for (int i = 0; i < o.count; ++i) {
        const float* a = o.uv[i];
        const float* b = o.uv[(i + 1) % o.count];
        const float cross = (b[0] - a[0]) * (v - a[1]) - (b[1] - a[1]) * (u - a[0]);
        if (std::fabs(cross) < 1e-7f) continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

TEST(AlphaOutline, HoldsEveryVisibleTexelWithAMargin) {
    const engine::Image disc = Disc(64, 32, 10);
    const engine::AlphaOutline o = engine::OutlineVisibleTexels(disc);
    ASSERT_GE(o.count, 3);
    EXPECT_LT(o.area, 0.25f) << "a disc of radius 10 in 64 x 32 needs about a sixth of the picture";
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            if (disc.rgba[(static_cast<size_t>(y) * 64 + static_cast<size_t>(x)) * 4 + 3] == 0) continue;
            // The texel's corners, and half a texel beyond, where bilinear filtering still reads it.
            for (const float cx : {-0.5f, 1.5f})
                for (const float cy : {-0.5f, 1.5f})
                    EXPECT_TRUE(
                        Inside(o, (static_cast<float>(x) + cx) / 64, (static_cast<float>(y) + cy) / 32))
                        << "texel " << x << "," << y;
        }
}

TEST(AlphaOutline, NoneForOpaqueEmptyOrNearlyFullPictures) {
    engine::Image opaque = Disc(16, 16, 100);
    engine::Image empty = Disc(16, 16, 0);
    const engine::Image nearlyFull = Disc(16, 16, 9); // the disc reaches the corners' neighbourhood
    EXPECT_EQ(engine::OutlineVisibleTexels(opaque).count, 0);
    EXPECT_EQ(engine::OutlineVisibleTexels(empty).count, 0);
    EXPECT_EQ(engine::OutlineVisibleTexels(nearlyFull, 0.5f).count, 0);
}

class TrimTest : public ::testing::Test {
  protected:
    engine3dtest::Engine3D e;
    engine::Scene scene;
    int texture = 0;

    void SetUp() override { texture = enginetest::RegisterDisc(); }
    void TearDown() override { engine::Ctx().textures.Remove(texture); }

    // Vertices submitted for one billboard drawn at (0, 0, 20), 4 x 4 units.
    std::vector<engine::Vertex3D> Draw(const std::function<void(engine::Mesh&)>& setUp) {
        engine::Mesh* m = scene.CreateBillboard(texture, 4, 4);
        setUp(*m);
        m->SetPosition(0, 0, 20);
        m->Render();
        e.engine.RenderToScreen();
        scene.DestroyMesh(m);
        return e.backend->vertices;
    }
};

TEST_F(TrimTest, BlendedBillboardsAreCutToTheOutlineOnTheSamePlane) {
    const auto v = Draw([](engine::Mesh& m) { m.SetBlendingMode(engine::MeshBlend::Alpha); });
    ASSERT_GT(v.size(), 6u);
    EXPECT_EQ(v.size() % 3, 0u);
    for (const engine::Vertex3D& p : v) {
        // Within the 4 x 4 quad around (0, 0, 20), and the texture coordinate of that spot on it.
        EXPECT_LE(std::fabs(p.x), 2.0f + 1e-4f);
        EXPECT_LE(std::fabs(p.y), 2.0f + 1e-4f);
        EXPECT_NEAR(p.z, 20, 1e-4f);
        EXPECT_NEAR(p.u, (p.x + 2) / 4, 1e-4f);
        EXPECT_NEAR(p.v, (2 - p.y) / 4, 1e-4f);
    }
}

TEST_F(TrimTest, WholeQuadWhereTransparentTexelsWouldShow) {
    const struct {
        const char* what;
        std::function<void(engine::Mesh&)> setUp;
    } cases[] = {
        {"opaque blending draws every texel",
         [](engine::Mesh& m) { m.SetBlendingMode(engine::MeshBlend::Opaque); }},
        {"a tiled texture is not the outlined picture",
         [](engine::Mesh& m) {
             m.SetBlendingMode(engine::MeshBlend::Alpha);
             m.SetTextureOffset(0, 0, 2, 1, true);
         }},
        {"an adding pair without source alpha adds transparent texels' colour",
         [](engine::Mesh& m) { m.SetBlendFactors(engine::BlendFactor::One, engine::BlendFactor::One); }},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Draw(c.setUp).size(), 6u) << c.what;
}

} // namespace
