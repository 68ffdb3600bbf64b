/*
 * Draws 2-D shapes, pictures, bitmap parts and text and checks the vertices and state that reach
 * the back end. Draw calls add triangles to a batch shared through the engine context, and a
 * recorder keeps each batch once it is handed over. That happens when the state changes, when the
 * vertex array is full, when a render surface is left and at End, so the tests call End before
 * they look at the last batch. Most tests start from a common fixture that holds an engine, a
 * screen and two textures.
 */
#include <gtest/gtest.h>

#include "engine/BitmapParts.h"
#include "engine/Color.h"
#include "engine/EngineStats.h"
#include "engine/InputDevice.h"
#include "engine/Math.h"
#include "engine/RenderSurface.h"
#include "engine/Scene.h"
#include "engine/Screen2D.h"
#include "engine/Text2D.h"
#include "engine/TextureFactory.h"
#include "engine/render2d/BlendModes.h"
#include "engine_test_support.h"

#include <limits>
#include <vector>

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;

// The order of the members matters: the engine has to run before the factory loads textures and
// before anything is drawn. The recorder's list is cleared by hand when a test wants to look at a
// second round of drawing.
struct Fixture {
    enginetest::HeadlessEngine h{true};
    engine::TextureFactory factory;
    engine::Screen2D screen;
    // Neither file exists, but the tests only need two ids that lead to different batches.
    int a = factory.LoadTexture("/nonexistent/a.dds", "a");
    int b = factory.LoadTexture("/nonexistent/b.dds", "b");
    std::vector<enginetest::RecordingBackend::Batch>& batches() { return h.recorder->batches; }
};

// One textured quad, which is two triangles or 6 vertices.
void Box(engine::Screen2D& s, int texture) {
    s.DrawTexture(texture, 0, 0, 10, 10, kWhite, kWhite, kWhite, kWhite);
}

TEST(Engine2D, OneDrawCallPerRunOfSameState) {
    Fixture f;
    f.screen.Begin();
    f.screen.SetAlphaMode(engine::AlphaMode::Blend);
    for (int i = 0; i < 100; ++i)
        Box(f.screen, f.a);
    f.screen.End();
    ASSERT_EQ(f.batches().size(), 1u);
    // 100 quads of 6 vertices each.
    EXPECT_EQ(f.batches()[0].vertices.size(), 600u);

    f.batches().clear();
    f.screen.Begin();
    // The runs are a a, b b b, a and 0 0, which makes four batches, the second with 3 x 6 = 18
    // vertices. The later a can't join the first run, because that would change the order in which
    // things are painted.
    const int sequence[] = {f.a, f.a, f.b, f.b, f.b, f.a, 0, 0};
    for (int t : sequence)
        Box(f.screen, t);
    f.screen.End();
    ASSERT_EQ(f.batches().size(), 4u);
    EXPECT_EQ(f.batches()[1].vertices.size(), 18u);
}

TEST(Engine2D, BlendChangeFlushesAndPairsMapToGlowAndTint) {
    Fixture f;
    f.screen.Begin();
    f.screen.SetAlphaMode(engine::AlphaMode::Blend);
    Box(f.screen, f.a);
    f.screen.SetBlendMode(engine::Blend2D::Glow);
    Box(f.screen, f.a);
    f.screen.SetBlendMode(engine::Blend2D::Tint);
    Box(f.screen, f.a);
    // Setting the alpha mode also ends Tint: the last batch is no longer premultiplied.
    f.screen.SetAlphaMode(engine::AlphaMode::OpaqueTextures);
    Box(f.screen, f.a);
    f.screen.End();
    ASSERT_EQ(f.batches().size(), 4u);
    const engine::BatchState& plain = f.batches()[0].state;
    EXPECT_EQ(plain.src, engine::BlendFactor::SrcAlpha);
    EXPECT_EQ(plain.dst, engine::BlendFactor::InvSrcAlpha);
    // Glow adds to the screen with One and One. Premultiplying scales the colour by its alpha
    // first, so a faint source adds little.
    const engine::BatchState& glow = f.batches()[1].state;
    EXPECT_TRUE(glow.premultiply);
    EXPECT_EQ(glow.src, engine::BlendFactor::One);
    EXPECT_EQ(glow.dst, engine::BlendFactor::One);
    const engine::BatchState& tint = f.batches()[2].state;
    EXPECT_TRUE(tint.premultiply);
    EXPECT_EQ(tint.dst, engine::BlendFactor::InvSrcColor);
    EXPECT_TRUE(f.batches()[3].state.ignoreTextureAlpha);
    EXPECT_FALSE(f.batches()[3].state.premultiply);
}

// Any other pair of factors reaches the batch as named, without premultiplying, until SetAlphaMode.
TEST(Engine2D, OtherFactorPairsReachTheBatchAsNamed) {
    using engine::BlendFactor;
    const struct {
        BlendFactor source, destination;
    } pairs[] = {
        {BlendFactor::DstColor, BlendFactor::Zero},
        {BlendFactor::One, BlendFactor::One},
        {BlendFactor::InvDstAlpha, BlendFactor::SrcColor},
        {BlendFactor::DstAlpha, BlendFactor::InvDstColor},
    };
    Fixture f;
    f.screen.Begin();
    f.screen.SetAlphaMode(engine::AlphaMode::Blend);
    for (const auto& p : pairs) {
        // One with One appears here without premultiplying, although Glow uses the same two
        // factors with it. The factors alone therefore don't tell the two apart.
        f.screen.SetBlendFactors(p.source, p.destination);
        Box(f.screen, f.a);
    }
    f.screen.SetAlphaMode(engine::AlphaMode::Blend);
    Box(f.screen, f.a);
    f.screen.End();
    // Each pair differs from the one before, so each box gets its own batch, and the return to
    // normal blending adds one more.
    ASSERT_EQ(f.batches().size(), std::size(pairs) + 1);
    for (size_t i = 0; i < std::size(pairs); ++i) {
        EXPECT_EQ(f.batches()[i].state.src, pairs[i].source) << i;
        EXPECT_EQ(f.batches()[i].state.dst, pairs[i].destination) << i;
        EXPECT_FALSE(f.batches()[i].state.premultiply) << i;
    }
    EXPECT_EQ(f.batches().back().state.src, BlendFactor::SrcAlpha);
    EXPECT_EQ(f.batches().back().state.dst, BlendFactor::InvSrcAlpha);
}

TEST(Engine2D, DrawTextureCornersUvsAndColours) {
    Fixture f;
    // The four colours go clockwise: top left, top right, bottom right, bottom left. They are
    // given as 0xAARRGGBB, while a vertex holds the bytes r, g, b, a, so red and blue change
    // places: 0xFF0000FF, blue, arrives as 0xFFFF0000. Green stays the same.
    f.screen.DrawTexture(f.a, 10, 20, 110, 70, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80FFFFFF, 0.25f, 0.5f,
                         0.75f, 1);
    f.screen.End();
    ASSERT_EQ(f.batches().size(), 1u);
    // The top-left and bottom-right corners are used by both triangles, so the bottom-left corner
    // only appears at index 5.
    const auto& v = f.batches()[0].vertices;
    ASSERT_EQ(v.size(), 6u);
    // Triangles (TL, TR, BR) and (TL, BR, BL).
    EXPECT_FLOAT_EQ(v[0].x, 10);
    EXPECT_FLOAT_EQ(v[0].y, 20);
    EXPECT_FLOAT_EQ(v[0].u, 0.25f);
    EXPECT_FLOAT_EQ(v[0].v, 0.5f);
    EXPECT_EQ(v[0].rgba, 0xFF0000FFu); // red as bytes r, g, b, a
    EXPECT_FLOAT_EQ(v[1].x, 110);
    EXPECT_EQ(v[1].rgba, 0xFF00FF00u);
    EXPECT_FLOAT_EQ(v[2].y, 70);
    EXPECT_FLOAT_EQ(v[2].u, 0.75f);
    EXPECT_EQ(v[2].rgba, 0xFFFF0000u);
    EXPECT_FLOAT_EQ(v[5].x, 10);
    EXPECT_FLOAT_EQ(v[5].y, 70);
    EXPECT_EQ(v[5].rgba, 0x80FFFFFFu);
}

TEST(Engine2D, GradientBoxTakesTopLeftTopRightBottomLeftBottomRight) {
    Fixture f;
    // Unlike DrawTexture, this call takes the bottom-left colour before the bottom-right one. Each
    // corner has its own alpha value, so a mix-up shows; alpha also keeps its place when red and
    // blue are swapped.
    f.screen.DrawFilledBoxGradient(0, 0, 10, 10, 0x01000000, 0x02000000, 0x03000000, 0x04000000);
    f.screen.End();
    const auto& v = f.batches().at(0).vertices;
    EXPECT_EQ(v[0].rgba >> 24, 1u); // (0, 0)
    EXPECT_EQ(v[1].rgba >> 24, 2u); // (10, 0)
    EXPECT_EQ(v[2].rgba >> 24, 4u); // (10, 10)
    EXPECT_EQ(v[5].rgba >> 24, 3u); // (0, 10)
    // Texture 0 stands for drawing without a picture.
    EXPECT_EQ(f.batches()[0].state.texture, 0u);
}

TEST(Engine2D, RotatedTextureTurnsAboutItsCentre) {
    Fixture f;
    // Position and size are those of the centre and the whole picture, so the corners lie 20 and
    // 10 away. With y pointing down, (x, y) turns to (x cos - y sin, x sin + y cos).
    f.screen.DrawTextureRotated(f.a, 100, 100, 40, 20, 90, kWhite);
    f.screen.End();
    const auto& v = f.batches().at(0).vertices;
    // The top-left corner (-20, -10) turned by 90 degrees lands at (+10, -20) from the centre.
    EXPECT_NEAR(v[0].x, 110, 1e-3);
    EXPECT_NEAR(v[0].y, 80, 1e-3);
}

TEST(Engine2D, CirclesClampSegments) {
    Fixture f;
    f.screen.DrawFilledCircle(50, 50, 10, 6, kWhite);
    f.screen.DrawFilledCircle(50, 50, 10, 1, kWhite);
    f.screen.DrawCircle(50, 50, 10, 4, kWhite);
    f.screen.End();
    ASSERT_EQ(f.batches().size(), 1u);
    // A filled circle takes one triangle per segment: 6 x 3 = 18. The single segment is raised to
    // 3, which gives 9. The line circle takes a quad per segment: 4 x 6 = 24. All are untextured
    // and share one batch.
    EXPECT_EQ(f.batches()[0].vertices.size(), 18u + 9u + 24u);
}

TEST(Engine2D, ManyQuadsSplitOnlyWhenTheArrayIsFull) {
    Fixture f;
    // Ten quads more than fit in the array. The first batch holds the full quads and the remaining
    // 10 x 6 = 60 vertices go into the second.
    const int quads = engine::Batch2D::kMaxVertices / 6 + 10;
    for (int i = 0; i < quads; ++i)
        Box(f.screen, f.a);
    f.screen.End();
    ASSERT_EQ(f.batches().size(), 2u);
    EXPECT_EQ(f.batches()[1].vertices.size(), 60u);
}

TEST(Engine2D, ButtonReportsHoverAndDrawsTheRightTexture) {
    Fixture f;
    engine::InputDevice input;
    const struct {
        // The last two numbers passed to DrawButton are the far corner and not a size: the near
        // edge at 10 counts as inside, 99 still does, and 100 is already outside.
        int x, y, result;
    } cases[] = {{50, 50, 1}, {10, 10, 1}, {99, 99, 1}, {100, 50, 0}, {9, 50, 0}, {500, 400, 0}};
    for (const auto& c : cases) {
        f.batches().clear();
        input.InjectMouseAt(c.x, c.y);
        EXPECT_EQ(f.screen.DrawButton(f.a, f.b, 10, 10, 100, 100, kWhite), c.result) << c.x << "," << c.y;
        f.screen.End();
        // The first texture is the one for the pointer over the button, the second for all other
        // times.
        const int expected = c.result ? f.a : f.b;
        EXPECT_EQ(f.batches().at(0).state.texture, engine::Ctx().textures.Get(expected)->handle);
    }
}

// Five parts, of which three are usable: one has a negative width and one repeats the name m1.
std::string PartsXml() {
    const std::string path = enginetest::TempDir() + "parts.xml";
    const std::string xml = R"(<parts>
  <part name="m1" x="0" y="0" w="512" h="32"/>
  <part name="0" x="0" y="32" w="20" h="30"/>
  <part name="1" x="20" y="32" w="10" h="30"/>
  <part name="bad" x="0" y="0" w="-5" h="3"/>
  <part name="m1" x="1" y="1" w="1" h="1"/>
</parts>)";
    enginetest::WriteFile(path, std::vector<uint8_t>(xml.begin(), xml.end()));
    return path;
}

TEST(Engine2D, BitmapPartsLoadFromXml) {
    enginetest::HeadlessEngine h;
    engine::BitmapParts parts;
    parts.Create();
    ASSERT_TRUE(parts.LoadFromXML(PartsXml()));
    EXPECT_EQ(parts.GetPartCount(), 3);
    const int m1 = parts.GetPartIndex("m1");
    ASSERT_GE(m1, 0);
    EXPECT_EQ(parts.GetPart(m1)->w, 512);
    EXPECT_EQ(parts.GetPart(m1)->x, 0); // the duplicate is ignored
    // A character is looked up as the part whose name is that single character.
    EXPECT_EQ(parts.GetPartIndex("0"), parts.GetCharIndex('0'));
    // Names are matched with their case.
    EXPECT_EQ(parts.GetPartIndex("M1"), -1);
    EXPECT_EQ(parts.GetPartIndex("bad"), -1);
    EXPECT_EQ(parts.GetPart(-1), nullptr);
    EXPECT_FALSE(parts.LoadFromXML("/nonexistent/parts.xml"));
    // A failed load leaves no parts of the earlier description behind.
    EXPECT_EQ(parts.GetPartCount(), 0);
}

TEST(Engine2D, BitmapPartOfACellCentredOnTheScreen) {
    Fixture f;
    enginetest::DdsLayout layout;
    layout.width = 512;
    layout.height = 64;
    const std::string image = enginetest::TempDir() + "text1.dds";
    enginetest::WriteFile(image, enginetest::MakeDds(layout, std::vector<uint8_t>(512 * 64 * 4, 255)));
    engine::BitmapParts parts;
    ASSERT_TRUE(parts.LoadFromXML(PartsXml()));
    parts.SetTexture(f.factory.LoadTexture(image, "menutext1"));
    // The part is 512 x 32, so starting at (384, 496) puts its centre at (640, 512) and its far
    // corner at (896, 528). On the 512 x 64 image it reaches u = 512 / 512 = 1 and v = 32 / 64 =
    // 0.5.
    f.screen.DrawBitmapPart(parts, parts.GetPartIndex("m1"), 640 - 256, 512 - 16, 1, 1, kWhite, kWhite,
                            kWhite, kWhite);
    // An index of -1, as returned for an unknown name, draws nothing, so the count of 6 vertices
    // below still holds.
    f.screen.DrawBitmapPart(parts, -1, 0, 0, 1, 1, kWhite, kWhite, kWhite, kWhite);
    f.screen.End();
    ASSERT_EQ(f.batches().size(), 1u);
    const auto& v = f.batches()[0].vertices;
    ASSERT_EQ(v.size(), 6u);
    EXPECT_FLOAT_EQ(v[0].x, 384);
    EXPECT_FLOAT_EQ(v[0].y, 496);
    EXPECT_FLOAT_EQ(v[2].x, 896);
    EXPECT_FLOAT_EQ(v[2].y, 528);
    EXPECT_FLOAT_EQ(v[2].u, 1.0f);
    EXPECT_FLOAT_EQ(v[2].v, 0.5f);
}

// A description may place a part anywhere an int reaches: its far edge lies past int's range, and the
// texture coordinates still come out as the sum would be.
TEST(Engine2D, BitmapPartAtTheIntLimitDraws) {
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        int x, y, w, h;
    } cases[] = {
        {kMax, 0, kMax, 1},
        {0, kMax, 1, kMax},
        {kMax - 5, kMax - 5, 10, 10},
        {kMax / 2 + 1, kMax / 2 + 1, kMax / 2 + 1, kMax / 2 + 1},
    };
    // The last case is 2^30 + 2^30 = 2^31, just one past the largest int; the first comes to
    // nearly 2^32.
    for (const auto& c : cases) {
        Fixture f;
        enginetest::DdsLayout layout;
        layout.width = 64;
        layout.height = 32;
        const std::string image = enginetest::TempDir() + "edge.dds";
        enginetest::WriteFile(image, enginetest::MakeDds(layout, std::vector<uint8_t>(64 * 32 * 4, 255)));
        engine::BitmapParts parts;
        ASSERT_TRUE(parts.AddPart("edge", c.x, c.y, c.w, c.h));
        parts.SetTexture(f.factory.LoadTexture(image, "edge"));
        f.screen.DrawBitmapPart(parts, 0, 0, 0, 1, 1, kWhite, kWhite, kWhite, kWhite);
        f.screen.End();
        ASSERT_EQ(f.batches().size(), 1u) << c.x;
        const auto& v = f.batches()[0].vertices;
        ASSERT_EQ(v.size(), 6u);
        // Adding as double keeps the sum exact. The allowed error grows with the value, because a
        // float near 67 million can't hold fractions any more.
        const double u2 = (static_cast<double>(c.x) + c.w) / 64, v2 = (static_cast<double>(c.y) + c.h) / 32;
        EXPECT_NEAR(v[2].u, u2, u2 * 1e-6) << c.x << " " << c.w;
        EXPECT_NEAR(v[2].v, v2, v2 * 1e-6) << c.y << " " << c.h;
    }
}

TEST(Engine2D, BitmapTextAdvancesByPartWidth) {
    Fixture f;
    engine::BitmapParts parts;
    ASSERT_TRUE(parts.LoadFromXML(PartsXml()));
    parts.SetTexture(f.a);
    f.screen.DrawBitmapText(parts, "10x0", 100, 50, 2, 2, 0.9f, -1.5f, 0, 1);
    f.screen.End();
    ASSERT_EQ(f.batches().size(), 1u);
    const auto& v = f.batches()[0].vertices;
    ASSERT_EQ(v.size(), 18u); // 'x' has no part: it only advances
    // A step is the part's width times scale and 0.9, minus 1.5 times scale: 10 x 2 x 0.9 - 3 = 15
    // for '1' and 33 for '0'. The x without a part moves on as far as a '0', so the three quads
    // start at 100, 115 and 181.
    const float step1 = 10 * 2 * 0.9f - 1.5f * 2, step0 = 20 * 2 * 0.9f - 1.5f * 2;
    EXPECT_FLOAT_EQ(v[0].x, 100);
    EXPECT_FLOAT_EQ(v[6].x, 100 + step1);
    EXPECT_FLOAT_EQ(v[12].x, 100 + step1 + 2 * step0);
    EXPECT_FLOAT_EQ(v[2].y, 50 + 60);
    EXPECT_EQ(v[0].rgba, 0xFFFFFFFFu);
}

TEST(Engine2D, RenderSurfaceIsADrawableTexture) {
    Fixture f;
    engine::Scene scene;
    engine::RenderSurface* surface = scene.CreateRenderSurface(640, 480);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->GetWidth(), 640);
    EXPECT_EQ(surface->GetHeight(), 480);
    const int texture = surface->GetTexture();
    ASSERT_NE(texture, 0);
    EXPECT_EQ(engine::Ctx().textures.Get(texture)->width, 640);
    // Taken while the first surface exists, so its texture is counted here. The second surface
    // comes and goes later, which is why the count ends exactly one lower.
    const engine::EngineStats before = engine::GetEngineStats();
    EXPECT_EQ(before.renderTargets, 1);

    surface->StartRender(true);
    Box(f.screen, f.a);
    surface->EndRender();
    EXPECT_EQ(f.batches().size(), 1u); // flushed before leaving the surface
    f.screen.DrawTexture(texture, 0, 0, 640, 480, kWhite, kWhite, kWhite, kWhite);
    f.screen.End();
    EXPECT_EQ(f.batches().back().state.texture, engine::Ctx().textures.Get(texture)->handle);

    // Sizes of 0 mean the size of the screen.
    engine::RenderSurface* screenSized = scene.CreateRenderSurface(0, 0);
    EXPECT_EQ(screenSized->GetWidth(), 640);
    EXPECT_EQ(screenSized->GetHeight(), 480);
    scene.DestroyRenderSurface(screenSized);
    scene.DestroyRenderSurface(surface);
    EXPECT_EQ(engine::GetEngineStats().renderTargets, 0);
    EXPECT_EQ(engine::GetEngineStats().registeredTextures, before.registeredTextures - 1);
}

TEST(Engine2D, TextDrawsGlyphQuadsWithTheFont) {
    Fixture f;
    engine::Text2D text;
    EXPECT_NE(text.CreateFont("f_console", 10, false, false), 0);
    text.BeginText();
    // Font names are found regardless of case, and an unknown font draws nothing.
    text.DrawText("FPS: 60", 10, 100, 0xFFFFFF00, "F_CONSOLE");
    text.DrawText("Trójkątów:", 10, 120, 0xFFFF0000, "f_console");
    text.DrawText("nothing", 10, 140, kWhite, "unknown font");
    text.EndText();
    // The calls above run even without this font; only the glyph checks depend on it.
    if (!std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) GTEST_SKIP();
    ASSERT_EQ(f.batches().size(), 1u);
    // Six visible glyphs in the first line, ten in the second (every Polish letter is in the atlas).
    EXPECT_EQ(f.batches()[0].vertices.size(), (6u + 10u) * 6u);
    for (const engine::Vertex2D& v : f.batches()[0].vertices) {
        EXPECT_GE(v.x, 8.0f); // a glyph may start a pixel left of the pen
        EXPECT_GE(v.y, 100.0f);
        // The text with the unknown font would start at y = 140, below this limit.
        EXPECT_LT(v.y, 140.0f);
    }
}

TEST(Engine2D, NoVerticesLeakPastEnd) {
    Fixture f;
    Box(f.screen, f.a);
    // Nothing has changed the state yet, so the 6 vertices are still waiting in the shared batch.
    // Only End sends them off, and any left over would show up in later drawing.
    EXPECT_EQ(engine::Ctx().batch.Pending(), 6);
    f.screen.End();
    EXPECT_EQ(engine::Ctx().batch.Pending(), 0);
}

} // namespace
