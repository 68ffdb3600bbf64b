/*
 * Checks the path from an image file to a registered texture. Some tests call PrepareTexturePixels
 * or ApplyColorKey and look at the resulting RGBA bytes; the others load through a TextureFactory
 * and look at the registry behind engine::Ctx(), FindTexture and GetEngineStats. The registry
 * tests declare a HeadlessEngine before their factories, so it is built first and destroyed last.
 * Many loads name files under /nonexistent on purpose: a failed load still registers a
 * placeholder, so these tests need no image data.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "engine/Color.h"
#include "engine/EngineStats.h"
#include "engine/Math.h"
#include "engine/TextureFactory.h"
#include "engine/image/ImageFile.h"
#include "engine/image/ImageOps.h"
#include "engine_test_support.h"

using enginetest::Argb32;
using enginetest::DdsLayout;
using enginetest::MakeDds;

namespace {

// Pixels lie row by row, four bytes each, with alpha last: pixel (2, 0) has its alpha at byte 11.
// There is no range check, so x and y must lie inside the image.
uint8_t AlphaAt(const engine::Image& img, int x, int y) {
    return img.rgba[static_cast<size_t>((y * img.width + x) * 4 + 3)];
}

// The name is joined to the folder without a separator and a repeated name means the same file, so
// each test picks its own.
std::string WriteDds(const std::string& name, const DdsLayout& layout, const std::vector<uint8_t>& pixels) {
    const std::string path = enginetest::TempDir() + name;
    enginetest::WriteFile(path, MakeDds(layout, pixels));
    return path;
}

TEST(EngineTexture, ColourKeyClearsExactlyTheMatchingPixels) {
    DdsLayout layout;
    layout.width = 4;
    layout.height = 1;
    // The first two texels differ only in the lowest bit of blue (AC and AD), so a match with any
    // tolerance would clear both and fail.
    const std::string path =
        WriteDds("key.dds", layout, Argb32({0xFFFAFFAC, 0xFFFAFFAD, 0xFF000000, 0xFFFFFFFF}));
    // Key 0 switches keying off: black stays opaque under it, although its RGB is also 0. To key
    // black the caller has to pass 0xFF000000.
    struct Case {
        uint32_t key;
        uint8_t alpha[4];
    } cases[] = {
        {0, {255, 255, 255, 255}},
        {0xFFFAFFAC, {0, 255, 255, 255}},
        {0xFF000000, {255, 255, 0, 255}},
        {0x00FFFFFF, {255, 255, 255, 0}}, // only RGB is compared
    };
    for (const Case& c : cases) {
        engine::Image img;
        std::string error;
        // With -1, -1 the image keeps the size of its file, and the 1 after the key leaves that
        // size undivided, so x runs over the four texels written above.
        ASSERT_TRUE(engine::PrepareTexturePixels(path, -1, -1, c.key, 1, img, error)) << error;
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(AlphaAt(img, x, 0), c.alpha[x]) << std::hex << c.key << " x=" << x;
    }
}

TEST(EngineTexture, OpaqueOnlyWhenNoTexelIsTransparent) {
    enginetest::HeadlessEngine h;
    engine::TextureFactory factory;
    DdsLayout layout;
    layout.width = 2;
    layout.height = 1;
    const std::string path = WriteDds("opaque.dds", layout, Argb32({0xFFFAFFAC, 0xFF000000}));
    const struct {
        uint32_t key;
        bool opaque;
    } cases[] = {{0, true}, {0xFFFAFFAC, false}};
    for (const auto& c : cases) {
        // Both rounds load under the name "t", so the second replaces the first entry and the
        // opaque flag has to be worked out again: with key 0 both texels keep alpha 255, with
        // 0xFFFAFFAC the first drops to 0.
        const int index = factory.LoadTexture(path, "t", -1, -1, c.key);
        EXPECT_EQ(engine::Ctx().textures.Get(index)->opaque, c.opaque) << std::hex << c.key;
    }
}

TEST(EngineTexture, ColourKeyTakesNeighbourColourForKeyedPixels) {
    engine::Image img;
    img.width = 2;
    img.height = 1;
    // 250, 255, 172 is the key 0xFAFFAC in bytes; the second pixel is an ordinary colour.
    img.rgba = {250, 255, 172, 255, 10, 20, 30, 255};
    engine::ApplyColorKey(img, 0xFFFAFFAC);
    // The keyed pixel becomes transparent and also takes 10, 20, 30 from its neighbour. If it kept
    // the key's colour, a filtered sample between the two would show a green fringe.
    EXPECT_EQ(img.rgba, (std::vector<uint8_t>{10, 20, 30, 0, 10, 20, 30, 255}));
}

// Red 250 keeps its top five bits, 31, which expand to 255; blue 172 keeps 21, which expands to
// 173. An exact comparison would therefore miss the key in such an image, and from565 tells
// ApplyColorKey to allow for the rounding.
TEST(EngineTexture, ColourKeyMatchesBlockCompressedKeyAt565Precision) {
    // 0xFAFFAC stored in a DXT1 block decodes to 0xFFFFAD.
    engine::Image img;
    img.width = 1;
    img.height = 1;
    img.rgba = {255, 255, 173, 255};
    img.from565 = true;
    engine::ApplyColorKey(img, 0xFFFAFFAC);
    EXPECT_EQ(img.rgba[3], 0);
    // The first call cleared the alpha, so it is put back before the same bytes are tried as a
    // full-precision image, where red 255 is not 250 and nothing may match.
    img.rgba[3] = 255;
    img.from565 = false;
    engine::ApplyColorKey(img, 0xFFFAFFAC);
    EXPECT_EQ(img.rgba[3], 255);
}

TEST(EngineTexture, PngThroughStbAndReducedModeHalves) {
    const std::string path = enginetest::TempDir() + "four.png";
    std::vector<uint8_t> px(8 * 4 * 4, 255);
    // The last argument is the length of a row in bytes: 8 pixels of 4 bytes, 32.
    ASSERT_TRUE(stbi_write_png(path.c_str(), 8, 4, 4, px.data(), 8 * 4));
    engine::Image img;
    std::string error;
    // The 2 is the reduced mode's divisor: 8 x 4 becomes 4 x 2, while sourceWidth still tells the
    // width in the file.
    ASSERT_TRUE(engine::PrepareTexturePixels(path, -1, -1, 0, 2, img, error)) << error;
    EXPECT_EQ(img.width, 4);
    EXPECT_EQ(img.height, 2);
    EXPECT_EQ(img.sourceWidth, 8);
    // An explicit size replaces the file's own, here enlarging it, and the image filled by the
    // call before is overwritten.
    ASSERT_TRUE(engine::PrepareTexturePixels(path, 16, 16, 0, 1, img, error));
    EXPECT_EQ(img.width, 16);
    EXPECT_EQ(img.height, 16);
}

TEST(EngineTexture, GarbageImageFailsWithAnError) {
    const std::string path = enginetest::TempDir() + "garbage.jpg";
    enginetest::WriteFile(path, {1, 2, 3, 4, 5});
    engine::Image img;
    std::string error;
    EXPECT_FALSE(engine::PrepareTexturePixels(path, -1, -1, 0, 1, img, error));
    EXPECT_FALSE(error.empty());
}

TEST(EngineTexture, MissingFileRegistersPlaceholderAndLogs) {
    enginetest::HeadlessEngine h;
    const std::string log = enginetest::TempDir() + "missing.log";
    h.engine.SetLogging(true);
    h.engine.SetDebugFile(log);
    // A known line goes in first, so the search below proves that the failure is logged right
    // after it and without a line in between.
    h.engine.AddToLog("start");
    engine::TextureFactory factory;
    const int index = factory.LoadTexture("/nonexistent/gfx/missing.dds", "Missing", -1, -1, 0xFFFAFFAC);
    ASSERT_NE(index, 0);
    const engine::TextureEntry* e = engine::Ctx().textures.Get(index);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->placeholder);
    EXPECT_GT(e->width, 0);
    // The placeholder has a size and a backend handle like any loaded texture, so code that draws
    // by index needs no special case for it.
    EXPECT_NE(e->handle, 0u);
    // Names are looked up without regard to case: it was registered as "Missing".
    EXPECT_EQ(engine::FindTexture("missing"), index);
    // The Polish wording is expected because this test sets no message language.
    EXPECT_NE(
        enginetest::ReadText(log).find("start\nNie mozna wczytac tekstury: /nonexistent/gfx/missing.dds"),
        std::string::npos);
}

TEST(EngineTexture, TheEnginesLogLinesFollowTheChosenLanguage) {
    const struct {
        engine::MessageLanguage language;
        const char* line;
    } cases[] = {{engine::MessageLanguage::Polish, "Nie mozna wczytac tekstury: /nonexistent/a.dds"},
                 {engine::MessageLanguage::English, "Cannot load texture: /nonexistent/a.dds"}};
    for (const auto& c : cases) {
        enginetest::HeadlessEngine h;
        const std::string log = enginetest::TempDir() + "language.log";
        h.engine.SetLogging(true);
        h.engine.SetDebugFile(log);
        h.engine.SetMessageLanguage(c.language);
        engine::TextureFactory factory;
        factory.LoadTexture("/nonexistent/a.dds", "A", -1, -1, 0);
        // rfind with position 0 finds the text only at the very start of the log. Both rounds use
        // the same file name, so the second also needs the log to begin afresh.
        EXPECT_EQ(enginetest::ReadText(log).rfind(c.line, 0), 0u) << c.line;
    }
    // Runs up to the Count marker, so a message added later fails here until it has an English
    // text that differs from the Polish one.
    for (int m = 0; m < static_cast<int>(engine::EngineMessage::Count); ++m) {
        const auto message = static_cast<engine::EngineMessage>(m);
        EXPECT_FALSE(engine::MessageText(message, engine::MessageLanguage::English).empty()) << m;
        EXPECT_NE(engine::MessageText(message, engine::MessageLanguage::English),
                  engine::MessageText(message, engine::MessageLanguage::Polish))
            << m;
    }
}

TEST(EngineTexture, BackslashPathsAndSearchDirectoryResolve) {
    enginetest::HeadlessEngine h;
    DdsLayout layout;
    layout.width = layout.height = 2;
    const std::string dir = enginetest::TempDir();
    std::filesystem::create_directories(dir + "gfx");
    enginetest::WriteFile(dir + "gfx/a.dds", MakeDds(layout, Argb32({1, 2, 3, 4})));
    h.engine.SetSearchDirectory(dir);
    engine::TextureFactory factory;
    // The path is relative and uses a backslash, while the file was written below dir with a
    // slash. A failed load would also return an entry, so the placeholder flag and the width show
    // that the real file was found.
    const int index = factory.LoadTexture("gfx\\a.dds", "a");
    ASSERT_NE(engine::Ctx().textures.Get(index), nullptr);
    EXPECT_FALSE(engine::Ctx().textures.Get(index)->placeholder);
    EXPECT_EQ(engine::Ctx().textures.Get(index)->width, 2);
}

TEST(EngineTexture, SecondLoadUnderAKeyReplacesInPlace) {
    enginetest::HeadlessEngine h;
    engine::TextureFactory factory;
    DdsLayout layout;
    layout.width = layout.height = 2;
    const std::string path = WriteDds("replace.dds", layout, Argb32({1, 2, 3, 4}));
    const int first = factory.LoadTexture("/nonexistent/cien.jpg", "CienTex");
    // Taken while the placeholder is alive, so an unchanged count after the second load means that
    // its backend texture was released when the real one came in.
    const int live = engine::GetEngineStats().backendTextures;
    const int second = factory.LoadTexture(path, "cientex");
    // Code that stored the index from the first load goes on working and sees the new texture.
    EXPECT_EQ(second, first);
    EXPECT_EQ(engine::Ctx().textures.Get(second)->width, 2);
    EXPECT_EQ(engine::GetEngineStats().backendTextures, live);
    EXPECT_EQ(factory.Count(), 1);
}

TEST(EngineTexture, DeleteIgnoresUnknownAndForeignIndexes) {
    enginetest::HeadlessEngine h;
    engine::TextureFactory base, level;
    const int menu = base.LoadTexture("/nonexistent/menu.jpg", "Menu");
    const int water = level.LoadTexture("/nonexistent/water.dds", "WaterTex");
    // 0 is what FindTexture gives for an unknown name, -1 and 12345 belong to no entry, and menu
    // is valid but owned by the other factory.
    for (int bogus : {0, -1, 12345, menu})
        level.DeleteTexture(bogus);
    EXPECT_NE(engine::Ctx().textures.Get(menu), nullptr);
    level.DeleteTexture(water);
    EXPECT_EQ(engine::Ctx().textures.Get(water), nullptr);
    level.DeleteTexture(water); // twice: still nothing happens
    EXPECT_EQ(engine::FindTexture("WaterTex"), 0);
    EXPECT_EQ(base.Count(), 1);
}

TEST(EngineTexture, DeleteAllRemovesOnlyItsOwnAndCountsReturnToBaseline) {
    enginetest::HeadlessEngine h;
    engine::TextureFactory base;
    base.LoadTexture("/nonexistent/logo.dds", "logo");
    // The baseline is taken with one texture of another factory present, so the checks are on
    // differences and not on zero.
    const engine::EngineStats before = engine::GetEngineStats();
    {
        engine::TextureFactory level;
        // Repeated so that anything DeleteAll leaves behind shows in the counts of this or a later
        // cycle.
        for (int cycle = 0; cycle < 3; ++cycle) {
            for (int i = 1; i <= 5; ++i)
                level.LoadTexture("/nonexistent/x.dds", "ObjTex" + std::to_string(i));
            EXPECT_EQ(level.Count(), 5);
            EXPECT_EQ(engine::GetEngineStats().registeredTextures, before.registeredTextures + 5);
            level.DeleteAll();
            EXPECT_EQ(level.Count(), 0);
            EXPECT_EQ(engine::GetEngineStats().registeredTextures, before.registeredTextures);
            EXPECT_EQ(engine::GetEngineStats().backendTextures, before.backendTextures);
        }
        // Left undeleted, so that the destructor has something to remove.
        level.LoadTexture("/nonexistent/x.dds", "Leftover");
    } // a factory's end takes its textures with it
    EXPECT_EQ(engine::GetEngineStats().registeredTextures, before.registeredTextures);
    EXPECT_EQ(base.Count(), 1);
    EXPECT_NE(engine::FindTexture("LOGO"), 0);
}

} // namespace
