// 2-D pictures drawn only inside their visible outline, where that leaves the screen as the whole quad
// would; everywhere else the quad.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "engine/Color.h"
#include "engine/Screen2D.h"
#include "engine/core/EngineContext.h"
#include "engine/image/AlphaOutline.h"
#include "engine_test_support.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;

// Runs one draw at a time and hands back its vertices. The engine member comes first, so it exists
// before the screen and before SetUp registers the picture.
class Outline2DTest : public ::testing::Test {
  protected:
    enginetest::HeadlessEngine h{true};
    engine::Screen2D screen;
    int texture = 0;

    void SetUp() override { texture = enginetest::RegisterDisc(); }

    // The vertices of one draw in the menus' alpha mode after setUp.
    std::vector<engine::Vertex2D> Draw(const std::function<void(engine::Screen2D&, int)>& draw,
                                       engine::AlphaMode alphaMode = engine::AlphaMode::Blend) {
        // Batches of an earlier draw are dropped first, since only batch 0 is returned. The alpha
        // mode is set before the callback, so a callback can still change the blend factors. End
        // hands the pending vertices to the recorder; without it there would be nothing to return.
        h.recorder->batches.clear();
        screen.Begin();
        screen.SetAlphaMode(alphaMode);
        draw(screen, texture);
        screen.End();
        return h.recorder->batches.empty() ? std::vector<engine::Vertex2D>{}
                                           : h.recorder->batches[0].vertices;
    }
};

TEST_F(Outline2DTest, WholePictureInOneColourIsCutToItsOutline) {
    // Upright, turned upside down by its texture coordinates, and rotated about its centre (132, 82).
    const auto upright = Draw([](engine::Screen2D& s, int t) {
        s.DrawTexture(t, 100, 50, 164, 114, kWhite, kWhite, kWhite, kWhite, 0, 0, 1, 1);
    });
    const auto flipped = Draw([](engine::Screen2D& s, int t) {
        s.DrawTexture(t, 100, 50, 164, 114, kWhite, kWhite, kWhite, kWhite, 0, 1, 1, 0);
    });
    const auto rotated =
        Draw([](engine::Screen2D& s, int t) { s.DrawTextureRotated(t, 132, 82, 64, 64, 30, kWhite); });
    // The same 30 degrees as in the rotated draw, used to undo the turn.
    const float c = std::cos(30 * 3.14159265f / 180), s = std::sin(30 * 3.14159265f / 180);
    for (const auto* v : {&upright, &flipped, &rotated}) {
        // A plain quad has 6 vertices, so more than 6 means the outline was used. Turning or
        // flipping must not change the number of triangles.
        ASSERT_GT(v->size(), 6u);
        EXPECT_EQ(v->size() % 3, 0u);
        EXPECT_EQ(v->size(), upright.size());
    }
    // The picture is 64 wide and starts at x = 100, so x = 132 must carry u = 0.5. Cutting must
    // not shift the image.
    for (const engine::Vertex2D& p : upright) {
        EXPECT_NEAR(p.u, (p.x - 100) / 64, 1e-4f);
        EXPECT_NEAR(p.v, (p.y - 50) / 64, 1e-4f);
    }
    for (const engine::Vertex2D& p : flipped)
        EXPECT_NEAR(p.v, 1 - (p.y - 50) / 64, 1e-4f);
    for (const engine::Vertex2D& p : rotated) {
        // Back through the rotation to the upright picture's spot.
        const float dx = p.x - 132, dy = p.y - 82;
        // A point 32 to the right of the centre was turned to (32c, 32s). The inverse gives 32(c²
        // + s²) = 32, and 32 / 64 + 0.5 is u = 1, the picture's right edge.
        EXPECT_NEAR(p.u, (dx * c + dy * s) / 64 + 0.5f, 1e-4f);
        EXPECT_NEAR(p.v, (-dx * s + dy * c) / 64 + 0.5f, 1e-4f);
    }
}

TEST_F(Outline2DTest, WholeQuadWhereTransparentTexelsWouldShowOrColoursVary) {
    const uint32_t clear = engine::RGBA(1, 1, 1, 0);
    const struct {
        const char* what;
        std::function<void(engine::Screen2D&, int)> draw;
        engine::AlphaMode alphaMode;
    } cases[] = {
        {"texture alpha ignored",
         [](engine::Screen2D& s, int t) {
             // With the texture's alpha ignored, its transparent texels are drawn too and would be
             // missing from a cut shape.
             s.DrawTexture(t, 0, 0, 64, 64, kWhite, kWhite, kWhite, kWhite, 0, 0, 1, 1);
         },
         engine::AlphaMode::OpaqueTextures},
        {"part of the picture",
         [](engine::Screen2D& s, int t) {
             // u ends at 0.5, so only the left half of the picture is shown, while the outline
             // belongs to the whole.
             s.DrawTexture(t, 0, 0, 64, 64, kWhite, kWhite, kWhite, kWhite, 0, 0, 0.5f, 1);
         },
         engine::AlphaMode::Blend},
        {"a gradient over the quad",
         [clear](engine::Screen2D& s, int t) {
             // Corner colours are blended across the quad's two triangles; other triangles would
             // need their own colours at each vertex.
             s.DrawTexture(t, 0, 0, 64, 64, kWhite, kWhite, clear, clear, 0, 0, 1, 1);
         },
         engine::AlphaMode::Blend},
        {"adding without source alpha adds transparent texels' colour",
         [](engine::Screen2D& s, int t) {
             // Both factors are One, so alpha no longer hides a transparent texel's colour.
             s.SetBlendFactors(engine::BlendFactor::One, engine::BlendFactor::One);
             s.DrawTexture(t, 0, 0, 64, 64, kWhite, kWhite, kWhite, kWhite, 0, 0, 1, 1);
         },
         engine::AlphaMode::Blend},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Draw(c.draw, c.alphaMode).size(), 6u) << c.what;
}

} // namespace
