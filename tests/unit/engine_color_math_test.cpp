/*
 * Pins down the small numeric helpers and the lookups by name. Colours are packed with alpha in
 * the top byte, then red, green and blue, and out-of-range or NaN input must still give a defined
 * value. The same demand is made of the conversions from double. The lookup tests create entries
 * through a factory object and find them through free functions, so they need a headless engine
 * alive for the whole test.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "engine/Color.h"
#include "engine/MaterialFactory.h"
#include "engine/Math.h"
#include "engine/TextureFactory.h"
#include "engine_test_support.h"

namespace {

struct PackCase {
    float r, g, b, a;
    uint32_t packed;
};

TEST(EngineColorMath, RgbaPacksAarrggbbClampedAndRounded) {
    const PackCase cases[] = {
        {0, 0, 0, 1, 0xFF000000u},           {1, 1, 1, 1, 0xFFFFFFFFu},
        {1, 0, 0, 1, 0xFFFF0000u},           {0, 1, 0, 0.5f, 0x8000FF00u},
        {0, 0, 1, 0, 0x000000FFu},           {2, -1, 0.5f, 7, 0xFFFF0080u},
        {0.98f, 1, 0.6745f, 1, 0xFFFAFFACu}, {0.001f, 0.998f, 0.003f, 0, 0x0000FE01u},
    };
    for (const PackCase& c : cases)
        EXPECT_EQ(engine::RGBA(c.r, c.g, c.b, c.a), c.packed) << c.r << "," << c.g;
}

// Converting NaN to an integer is undefined in C++, so it has to be caught before the cast.
TEST(EngineColorMath, RgbaNanCountsAsZero) {
    EXPECT_EQ(engine::RGBA(NAN, 1, 1, 1), 0xFF00FFFFu);
}

TEST(EngineColorMath, Rgba255PacksAndClamps) {
    EXPECT_EQ(engine::RGBA255(250, 255, 172, 255), 0xFFFAFFACu);
    EXPECT_EQ(engine::RGBA255(300, -5, 16, 128), 0x80FF0010u);
}

TEST(EngineColorMath, ColorToRgbaRoundTripsEveryByte) {
    // Each channel follows its own formula, so swapped channels show up: v = 5 gives 0x05FA2341.
    for (uint32_t v = 0; v < 256; v += 5) {
        const uint32_t packed = (v << 24) | ((255 - v) << 16) | (((v * 7) & 255) << 8) | ((v * 13) & 255);
        float r, g, b, a;
        engine::ColorToRGBA(packed, r, g, b, a);
        EXPECT_EQ(engine::RGBA(r, g, b, a), packed);
    }
}

TEST(EngineColorMath, TrigonometryInDegrees) {
    struct Case {
        float deg, sin, cos;
    };
    const Case cases[] = {{0, 0, 1},
                          {90, 1, 0},
                          {180, 0, -1},
                          {270, -1, 0},
                          {30, 0.5f, 0.8660254f},
                          {-45, -0.7071068f, 0.7071068f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::Sin(c.deg), c.sin, 1e-5f) << c.deg;
        EXPECT_NEAR(engine::Cos(c.deg), c.cos, 1e-5f) << c.deg;
    }
    // ATan2 takes y first and answers in radians, unlike Sin and Cos above, which take degrees.
    EXPECT_NEAR(engine::ATan2(1, 0), 1.5707963f, 1e-6f);
    EXPECT_NEAR(engine::ATan2(0, -1), 3.1415927f, 1e-6f);
    EXPECT_NEAR(engine::RadToDeg(engine::ATan2(1, 1)), 45.0f, 1e-4f);
    EXPECT_NEAR(engine::DegToRad(180), 3.1415927f, 1e-6f);
    EXPECT_FLOAT_EQ(engine::Distance2D(1, 2, 4, 6), 5.0f);
}

// The fraction is cut towards zero, so -2.5 gives -2. Values beyond the bounds, 1e10 and infinity
// included, stop at the nearer bound, and NaN gives the lower one.
TEST(EngineColorMath, ClampToIntTakesAnyDouble) {
    constexpr double kHuge = 1e300;
    const struct {
        double v;
        int expected;
    } cases[] = {{3.7, 3},       {-2.5, -2}, {kHuge, 100}, {-kHuge, -100},
                 {1e10, 100},    {100, 100}, {-100, -100}, {std::numeric_limits<double>::quiet_NaN(), -100},
                 {INFINITY, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(engine::ClampToInt(c.v, -100, 100), c.expected) << c.v;
}

// The bobbing clocks may run for ever: whole turns are taken off without a cast beyond long long.
TEST(EngineColorMath, SinOfRadiansTakesAnyDouble) {
    const double cases[] = {
        1e15, -1e15, 1e300, -1e300, INFINITY, -INFINITY, std::numeric_limits<double>::quiet_NaN()};
    for (const double v : cases) {
        const float s = engine::SinOfRadians(v);
        // Comparisons with NaN are false, so a NaN result fails here too.
        EXPECT_TRUE(s >= -1 && s <= 1) << v << " gives " << s;
    }
    // The reference takes off turns with the double nearest to two pi. Over some 1.6e14 turns its
    // rounding error adds up to about 0.04, far above the tolerance, so the helper must use the
    // same period.
    EXPECT_NEAR(engine::SinOfRadians(1e15 + 0.5), std::sin(std::fmod(1e15 + 0.5, 6.283185307179586)), 1e-3);
}

TEST(EngineLookups, FindTextureIgnoresCaseAndGivesZeroForUnknown) {
    enginetest::HeadlessEngine h;
    engine::TextureFactory factory;
    const int skybox = factory.LoadTexture("/nonexistent/sky.jpg", "Skybox", -1, -1, 0);
    const int ray = factory.LoadTexture("/nonexistent/ray.jpg", "LightRay");
    // Zero is the answer for an unknown key, so a real handle must differ from it. The keys below
    // also show that the whole name has to match: neither a prefix nor a trailing space finds
    // anything.
    ASSERT_NE(skybox, 0);
    ASSERT_NE(ray, skybox);
    const struct {
        const char* key;
        int expected;
    } cases[] = {{"Skybox", skybox},
                 {"SKYBOX", skybox},
                 {"skybox", skybox},
                 {"lightray", ray},
                 {"LIGHTRAY", ray},
                 {"Sky", 0},
                 {"", 0},
                 {"skybox ", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(engine::FindTexture(c.key), c.expected) << c.key;
}

TEST(EngineLookups, FindMaterialIgnoresCaseUntilDeleted) {
    enginetest::HeadlessEngine h;
    engine::MaterialFactory materials;
    const int tree = materials.CreateMaterial("TreeMat");
    EXPECT_NE(tree, 0);
    // Creating a name again in other letter case hands back the existing material.
    EXPECT_EQ(materials.CreateMaterial("treemat"), tree);
    EXPECT_EQ(engine::FindMaterial("TREEMAT"), tree);
    EXPECT_EQ(engine::FindMaterial("grass"), 0);
    materials.DeleteAll();
    EXPECT_EQ(engine::FindMaterial("treemat"), 0);
}

} // namespace
