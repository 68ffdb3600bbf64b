/*
 * Checks which 2D batches count as pixel-exact, target-covering or opaque, and what
 * DrawTextureShifted hands to the backend. The BatchShape tests pass hand-built vertex lists
 * straight to the predicates, with no engine running. The DrawTextureShifted tests go through
 * ShiftedFixture, which draws one picture as three weighted copies moved sideways, and then read
 * the recorded batches. A batch either sums the copies in one rectangle, shown by a tap count of
 * 3, or holds a quad for each copy. Corners are picked by index, so vertex order matters
 * throughout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Screen2D.h"
#include "engine/TextureFactory.h"
#include "engine/core/EngineContext.h"
#include "engine/render2d/BatchShape.h"
#include "engine_test_support.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;

// Six vertices of an axis-aligned quad (x1, y1)-(x2, y2) with texture coordinates (u1, v1)-(u2, v2).
std::vector<engine::Vertex2D> Quad(float x1, float y1, float x2, float y2, float u1, float v1, float u2,
                                   float v2, uint32_t rgba = kWhite) {
    const engine::Vertex2D tl{x1, y1, u1, v1, rgba}, tr{x2, y1, u2, v1, rgba}, br{x2, y2, u2, v2, rgba},
        bl{x1, y2, u1, v2, rgba};
    // Both triangles share the diagonal from tl to br. Index 0 is therefore top left, 1 top right
    // and 2 bottom right.
    return {tl, tr, br, tl, br, bl};
}

// The last two arguments give the texture size, so pixels covered can be compared with texels
// read. The moved quarter covers 320 by 240 pixels and reads 0.5 * 640 by 0.5 * 480 texels, one
// for each pixel; the half-size case squeezes 640 texels into 320 pixels.
TEST(BatchShape, PixelExactOnlyForWholePixelsOneTexelEach) {
    const struct {
        std::vector<engine::Vertex2D> quad;
        bool exact;
        const char* what;
    } cases[] = {
        {Quad(0, 0, 640, 480, 0, 0, 1, 1), true, "full-size copy"},
        {Quad(0, 0, 640, 480, 0, 1, 1, 0), true, "copy upside down"},
        {Quad(10, 20, 330, 260, 0, 0, 0.5f, 0.5f), true, "quarter of the picture, moved by whole pixels"},
        {Quad(0, 0, 320, 240, 0, 0, 1, 1), false, "half size"},
        {Quad(0.5f, 0, 640.5f, 480, 0, 0, 1, 1), false, "half a pixel off"},
        {Quad(0, 0, 640, 480, 0.3f / 640, 0, 1 + 0.3f / 640, 1), false,
         "texture shifted by a fraction of a texel"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::IsPixelExact(c.quad.data(), 6, 640, 480), c.exact) << c.what;
    auto rotated = Quad(0, 0, 640, 480, 0, 0, 1, 1);
    // Only the first triangle changes. The second keeps its square corners, so looking at that one
    // alone would miss the tilt.
    rotated[1].y = 10; // the top edge tilts
    EXPECT_FALSE(engine::IsPixelExact(rotated.data(), 6, 640, 480));
}

TEST(BatchShape, CoverAndOpaqueCopy) {
    // The second quad stops at x = 799 and leaves one pixel column of the target bare.
    const auto full = Quad(0, 0, 800, 600, 0, 0, 1, 1), part = Quad(0, 0, 799, 600, 0, 0, 1, 1);
    EXPECT_TRUE(engine::CoversTarget(full.data(), 6, 800, 600));
    EXPECT_FALSE(engine::CoversTarget(part.data(), 6, 800, 600));

    engine::BatchState opaque;
    // This state passes with the full quad. Each later case changes a single thing, the vertex
    // alpha, the texture alpha or the destination factor, so a false result points at that change.
    opaque.texture = 7;
    opaque.ignoreTextureAlpha = true;
    EXPECT_TRUE(engine::IsOpaqueCopy(full.data(), 6, opaque));
    const auto tinted = Quad(0, 0, 800, 600, 0, 0, 1, 1, 0x80FFFFFFu);
    EXPECT_FALSE(engine::IsOpaqueCopy(tinted.data(), 6, opaque)) << "vertex alpha still blends";
    engine::BatchState withAlpha = opaque;
    withAlpha.ignoreTextureAlpha = false;
    EXPECT_FALSE(engine::IsOpaqueCopy(full.data(), 6, withAlpha)) << "texture alpha blends";
    engine::BatchState adding = opaque;
    adding.dst = engine::BlendFactor::One;
    EXPECT_FALSE(engine::IsOpaqueCopy(full.data(), 6, adding)) << "adds to what is there";
}

TEST(BatchShape, StripsTogetherCoverTheTarget) {
    // Joins the quads into one vertex list, six vertices each and in the order given, as a single
    // batch would hold them.
    const auto strips = [](std::initializer_list<std::vector<engine::Vertex2D>> quads) {
        std::vector<engine::Vertex2D> all;
        for (const auto& q : quads)
            all.insert(all.end(), q.begin(), q.end());
        return all;
    };
    // Both failing batches still have an 800 by 600 bounding box, so the box alone cannot decide:
    // one leaves y 75 to 80 bare, the other x 400 to 800 below y 300. The passing rows meet at y =
    // 120.5, so a shared edge may lie between whole pixels.
    const struct {
        std::vector<engine::Vertex2D> batch;
        bool covers;
        const char* what;
    } cases[] = {
        {strips({Quad(0, 0, 800, 75, 0, 0, 1, 1), Quad(0, 75, 800, 120.5f, 0, 0, 1, 1),
                 Quad(0, 120.5f, 800, 600, 0, 0, 1, 1)}),
         true, "rows from top to bottom"},
        {strips({Quad(-40, -40, 114, 640, 0, 0, 1, 1), Quad(114, -40, 686, 640, 0, 0, 1, 1),
                 Quad(686, -40, 840, 640, 0, 0, 1, 1)}),
         true, "columns reaching past the edges"},
        {strips({Quad(0, 0, 800, 75, 0, 0, 1, 1), Quad(0, 80, 800, 600, 0, 0, 1, 1)}), false,
         "a gap between rows"},
        {strips({Quad(0, 0, 400, 600, 0, 0, 1, 1), Quad(0, 0, 800, 300, 0, 0, 1, 1)}), false,
         "the bottom-right quarter left out"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::CoversTarget(c.batch.data(), static_cast<int>(c.batch.size()), 800, 600), c.covers)
            << c.what;
}

// The two answers differ on purpose: a plain box or a darkened picture hides what lies below it
// and so is an opaque draw, but only an untinted opaque picture is also a copy.
TEST(BatchShape, OpaqueDrawsNeedNoBlending) {
    // Alpha 0xFE is 254, one step short of opaque, and must already count as see-through.
    const auto white = Quad(0, 0, 80, 60, 0, 0, 1, 1), grey = Quad(0, 0, 80, 60, 0, 0, 1, 1, 0xFF808080u),
               seeThrough = Quad(0, 0, 80, 60, 0, 0, 1, 1, 0xFE808080u);
    engine::BatchState colour, opaquePicture, picture, adding = colour;
    opaquePicture.texture = picture.texture = 7;
    opaquePicture.opaqueTexture = true;
    adding.dst = engine::BlendFactor::One;
    // The table holds references to the quads and states above, so those locals must live as long
    // as it does.
    const struct {
        const std::vector<engine::Vertex2D>& quad;
        const engine::BatchState& state;
        bool opaque, copy;
        const char* what;
    } cases[] = {
        {grey, colour, true, false, "an opaque box"},
        {seeThrough, colour, false, false, "a box not quite opaque"},
        {white, opaquePicture, true, true, "an opaque picture as it is"},
        {grey, opaquePicture, true, false, "an opaque picture darkened"},
        {white, picture, false, false, "a picture with transparent texels"},
        {grey, adding, false, false, "adds to what is there"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::IsOpaqueDraw(c.quad.data(), 6, c.state), c.opaque) << c.what;
        EXPECT_EQ(engine::IsOpaqueCopy(c.quad.data(), 6, c.state), c.copy) << c.what;
    }
}

// Members are built in the order declared: the headless engine comes before the factory and
// screen, and the factory before the texture it loads. Keep that order when adding fields.
struct ShiftedFixture {
    enginetest::HeadlessEngine h{true};
    engine::TextureFactory factory;
    engine::Screen2D screen;
    int texture = factory.LoadTexture("/nonexistent/t.dds", "t");
    // Shifts are in pixels. With the picture drawn from x = 100 to 300, the copies start at 96,
    // 102 and 106, and the last one ends at 306.
    const float shifts[3] = {-4, 2, 6};
    const float weights[3] = {0.5f, 1.0f, 0.25f};
    std::vector<enginetest::RecordingBackend::Batch>& batches() { return h.recorder->batches; }

    // The picture's rows on pixel rows (one texel per pixel vertically), as the one-pass sum needs.
    void Draw(uint32_t tl, uint32_t tr, uint32_t br, uint32_t bl, float heightScale = 1) {
        // The height comes from the loaded texture, so a scale of 1 gives one pixel row for each
        // texel row whatever size the texture has.
        const float rows = static_cast<float>(engine::Ctx().textures.Get(texture)->height) * heightScale;
        screen.Begin();
        screen.DrawTextureShifted(texture, 100, 50, 300, 50 + rows, tl, tr, br, bl, 0, 0, 1, 1, shifts,
                                  weights, 3);
        screen.End();
    }
};

TEST(DrawTextureShifted, AddingBlendWithVerticalGradientIsOnePass) {
    ShiftedFixture f;
    f.screen.SetBlendMode(engine::Blend2D::Glow);
    // White with alpha 0 on top, opaque white below. Left and right match, so a copy moved
    // sideways has the same colour on every row and one quad can carry the gradient for all three.
    const uint32_t top = engine::RGBA(1, 1, 1, 0);
    f.Draw(top, top, kWhite, kWhite);
    ASSERT_EQ(f.batches().size(), 1u);
    const auto& b = f.batches()[0];
    ASSERT_EQ(b.vertices.size(), 6u);
    EXPECT_EQ(b.state.taps, 3);
    // One rectangle from the leftmost copy's left edge to the rightmost copy's right edge.
    EXPECT_FLOAT_EQ(b.vertices[0].x, 96);
    EXPECT_FLOAT_EQ(b.vertices[1].x, 306);
    // Copies are read further left by their shift in texture units (200 pixels span u 0..1).
    EXPECT_FLOAT_EQ(b.vertices[0].u, -0.02f);
    // The right edge is (306 - 100) / 200 = 1.03, and taking off the third copy's shift of 6 / 200
    // = 0.03 gives u = 1, the picture's own right edge.
    EXPECT_FLOAT_EQ(b.vertices[1].u, 1.03f);
    EXPECT_FLOAT_EQ(b.state.tapShift[0], -0.02f);
    EXPECT_FLOAT_EQ(b.state.tapShift[2], 0.03f);
    EXPECT_FLOAT_EQ(b.state.tapWeight[2], 0.25f);
    // The limits stay at the picture's own u range although the widened rectangle goes beyond it:
    // at its left edge the third copy would be read at -0.02 - 0.03 = -0.05.
    EXPECT_FLOAT_EQ(b.state.tapUMin, 0);
    EXPECT_FLOAT_EQ(b.state.tapUMax, 1);
}

// A picture drawn smaller than the screen and scaled up keeps its one pass.
TEST(DrawTextureShifted, TexelRowsOffPixelRowsStillSumInOnePass) {
    for (const float heightScale : {1.0f, 1.5f, 2.0f}) {
        // A fresh fixture for each scale keeps the recorder from holding batches of the previous
        // round.
        ShiftedFixture f;
        f.screen.SetBlendMode(engine::Blend2D::Glow);
        f.Draw(kWhite, kWhite, kWhite, kWhite, heightScale);
        ASSERT_EQ(f.batches().size(), 1u) << heightScale;
        EXPECT_EQ(f.batches()[0].vertices.size(), 6u) << heightScale;
        EXPECT_EQ(f.batches()[0].state.taps, 3) << heightScale;
    }
}

TEST(DrawTextureShifted, OtherwiseEachCopyIsDrawnWithScaledAlpha) {
    // Used for the top-right corner only, so the colour varies along x and a shifted copy would
    // need a different colour at the same pixel.
    const uint32_t half = engine::RGBA(1, 1, 1, 0.5f);
    const struct {
        bool adding;
        uint32_t tl, tr;
        float heightScale;
        const char* what;
    } cases[] = {
        {false, kWhite, kWhite, 1, "alpha blending does not sum"},
        {true, kWhite, half, 1, "colours change from left to right"},
    };
    for (const auto& c : cases) {
        ShiftedFixture f;
        // Without this call the screen keeps its default blend mode, which is what the first case
        // relies on.
        if (c.adding) f.screen.SetBlendMode(engine::Blend2D::Glow);
        f.Draw(c.tl, c.tr, kWhite, kWhite, c.heightScale);
        ASSERT_EQ(f.batches().size(), 1u) << c.what;
        const auto& v = f.batches()[0].vertices;
        // Three copies of six vertices, all in one batch.
        ASSERT_EQ(v.size(), 18u) << c.what;
        EXPECT_EQ(f.batches()[0].state.taps, 0) << c.what;
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(v[static_cast<size_t>(i) * 6].x, 100 + f.shifts[i]) << c.what;
            // The bottom corners are opaque white in both cases, so their alpha shows the weight
            // alone: about 128, 255 and 64. The top-right corner would mix in the half alpha of
            // the second case. The tolerance of 1 leaves room for rounding.
            const uint32_t alpha = v[static_cast<size_t>(i) * 6 + 2].rgba >> 24; // bottom-right corner
            EXPECT_NEAR(alpha, 255 * f.weights[i], 1) << c.what;
        }
    }
}

} // namespace
