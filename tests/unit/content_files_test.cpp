// Every image and part description the game can ask for exists in the generated data tree and decodes.
#include "gamedata/BaseTextures.h"
#include "gamedata/Campaign.h"
#include "gamedata/ControlPictures.h"
#include "gamedata/DdsFormat.h"
#include "gamedata/Props.h"
#include "gamedata/SoldierLayout.h"
#include "gamedata/TextParts.h"

#include "engine/image/ImageFile.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// The macro has to expand to a string literal, because the slash is joined to it by literal
// concatenation. Table paths are relative to this folder.
const std::string kDist = BLOTVALE_DIST_DIR "/";

// One image to test. The colour key is not only a colour: it also selects which rule for the
// background the image has to meet.
struct Wanted {
    std::string path;
    uint32_t colourKey;
};

// Adds a localised texture once per language. Any other path is the same in every language, so the
// loop stops after its first entry.
void AddTable(std::vector<Wanted>& out, std::span<const gamedata::TextureFile> table) {
    for (const auto& t : table)
        for (std::string_view lang : gamedata::kLanguages) {
            out.push_back({gamedata::Localise(t.path, lang), t.colourKey});
            if (!gamedata::IsLocalised(t.path)) break;
        }
}

// Derived from the tables the game loads from, never typed twice.
std::vector<Wanted> AllImages() {
    std::vector<Wanted> out;
    AddTable(out, gamedata::kBaseTextures);
    AddTable(out, gamedata::kParticleTextures);
    AddTable(out, gamedata::kBulletTextures);
    AddTable(out, gamedata::kGoodieTextures);
    AddTable(out, gamedata::kDummyTextures);
    AddTable(out, gamedata::kLevelSharedTextures);
    for (std::string_view name : gamedata::kPopupImages)
        for (std::string_view lang : gamedata::kLanguages)
            out.push_back({gamedata::PopupImagePath(name, lang), gamedata::kKeyAlpha});
    // The key cap is a single entry and not a table, so it is wrapped as a span of length one.
    AddTable(out, std::span(&gamedata::kKeyCapPicture, 1));
    AddTable(out, gamedata::kMousePictures);
    for (gamedata::PadStyle style : {gamedata::PadStyle::Xbox, gamedata::PadStyle::PlayStation})
        for (int g = 0; g < gamedata::kPadGlyphCount; ++g)
            out.push_back({gamedata::PadGlyphPath(style, g), gamedata::kKeyAlpha});
    for (const auto& f : gamedata::kTextPartsFiles)
        for (std::string_view lang : gamedata::kLanguages) {
            out.push_back({gamedata::Localise(f.image, lang), gamedata::kKeyAlpha});
            if (!gamedata::IsLocalised(f.image)) break;
        }
    for (const auto& p : gamedata::kProps)
        out.push_back({"gfx/" + std::string(p.file), gamedata::kKeyAlpha});
    for (const auto& a : gamedata::kLevelAssets)
        out.push_back({"gfx/" + std::string(a.file),
                       a.target == "water.dds" ? gamedata::kKeyAlpha : gamedata::kKeyOpaque});
    // Some files serve two keys (the magazine station shows the magazine); test each file once.
    std::set<std::string> seen;
    // insert reports false for a path already seen, so the first entry wins and its key is the one
    // tested; the order of the tables above therefore matters. Removing duplicates also keeps the
    // test names, which are made from the paths, unique.
    std::erase_if(out, [&](const Wanted& w) { return !seen.insert(w.path).second; });
    return out;
}

// A file that is missing or cannot be opened gives an empty vector, which Decode treats as a
// failure.
std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

struct Decoded {
    bool ok = false;
    int width = 0, height = 0;
    // Filled in only for .dds files; other formats leave it at its zero value.
    gamedata::dds::Encoding dds{};
    engine::Image image; // decoded by the engine's own reader
};

// Reads the DDS header separately first, because the encoding is needed by the test and is kept
// apart from the decoded image. A missing file or a bad header returns early with ok false and
// both sizes 0.
Decoded Decode(const std::string& path) {
    Decoded d;
    const auto bytes = ReadAll(path);
    if (bytes.empty()) return d;
    const bool isDds = path.ends_with(".dds");
    if (isDds) {
        gamedata::dds::Info info{};
        if (!gamedata::dds::Parse(bytes.data(), bytes.size(), info)) return d;
        d.dds = info.encoding;
    }
    std::string error;
    d.ok = engine::DecodeImage(bytes.data(), bytes.size(), isDds, d.image, error);
    d.width = d.image.width;
    d.height = d.image.height;
    return d;
}

// Visible pixels the engine's colour key would cut out (compared at 5:6:5 for DXT images).
int KeyedPixels(const engine::Image& img, uint32_t key) {
    // For 5:6:5 images both sides are cut to the bits the format keeps. With 5 bits, 248 to 255
    // all become 31, so a pixel close to the key counts as equal to it. Other images are compared
    // at the full 8 bits.
    const auto q = [&](uint32_t v, int bits) { return img.from565 ? v >> (8 - bits) : v; };
    int n = 0;
    // Four bytes per pixel, with alpha last. Fully transparent pixels are skipped, since cutting
    // them out changes nothing on screen.
    for (size_t i = 0; i < img.rgba.size(); i += 4)
        if (img.rgba[i + 3] != 0 && q(img.rgba[i], 5) == q((key >> 16) & 255, 5) &&
            q(img.rgba[i + 1], 6) == q((key >> 8) & 255, 6) && q(img.rgba[i + 2], 5) == q(key & 255, 5))
            ++n;
    return n;
}

class ContentImage : public testing::TestWithParam<Wanted> {};

// Runs once per path from AllImages. The decode check has to stop the test, as the pixel checks
// index into the image.
TEST_P(ContentImage, ExistsAndDecodes) {
    const Wanted& w = GetParam();
    const Decoded d = Decode(kDist + w.path);
    ASSERT_TRUE(d.ok) << w.path;
    EXPECT_GE(d.width, 16);
    EXPECT_GE(d.height, 16);
    const std::vector<uint8_t>& px = d.image.rgba;
    // The key decides the rule. An alpha image may have no visible pixel in the key colour, or
    // holes would appear in it. A black-keyed image needs both top corners and the bottom left one
    // nearly black, each channel below 6. What remains is treated as opaque.
    if (w.colourKey == gamedata::kKeyAlpha) {
        EXPECT_EQ(KeyedPixels(d.image, w.colourKey), 0) << w.path;
    } else if (w.colourKey == gamedata::kKeyBlack) {
        // Black backgrounds vanish under the black colour key.
        for (int i : {0, d.width - 1, (d.height - 1) * d.width})
            for (int c = 0; c < 3; ++c)
                EXPECT_LT(px[size_t(i) * 4 + c], 6) << w.path;
    } else {
        // Opaque images: DXT1 when compressed, and every pixel opaque.
        if (w.path.ends_with(".dds")) {
            EXPECT_EQ(d.dds, gamedata::dds::Encoding::Dxt1) << w.path;
        }
        // Starts at 3 and steps by 4 to visit only the alpha bytes. The assertion ends at the
        // first bad pixel instead of reporting thousands.
        for (size_t i = 3; i < px.size(); i += 4)
            ASSERT_EQ(px[i], 255) << w.path;
    }
}

INSTANTIATE_TEST_SUITE_P(DataTree, ContentImage, testing::ValuesIn(AllImages()),
                         [](const testing::TestParamInfo<Wanted>& param) {
                             // Test names may hold only letters, digits and underscores, so
                             // gfx/skrzynia.dds becomes gfx_skrzynia_dds. Two paths that differ
                             // only in punctuation would end up with the same name.
                             std::string n = param.param.path;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// A crate's collision box is 95 % of its picture high: the drawn crate fills as much but for three rows in a
// hundred, so a crate stacked on another one rests on it rather than floating over empty picture.
TEST(ContentFiles, CratesFillTheirPictureAsHighAsTheirBox) {
    for (const char* file : {"gfx/skrzynia.dds", "gfx/skrzynia_2.dds"}) {
        const Decoded d = Decode(kDist + file);
        ASSERT_TRUE(d.ok) << file;
        // Start values beyond both edges, so the first solid pixel replaces them. A picture with
        // no solid pixel keeps them and gives a ratio of -1, which fails.
        int top = d.height, bottom = -1;
        for (int y = 0; y < d.height; ++y)
            for (int x = 0; x < d.width; ++x)
                if (d.image.rgba[(size_t(y) * size_t(d.width) + size_t(x)) * 4 + 3] > 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // 0.92 is the box's 95 % less the three rows in a hundred. A picture 256 high needs at
        // least 236 rows from its first solid one to its last.
        EXPECT_GE(float(bottom - top + 1) / float(d.height), 0.92f) << file;
    }
}

TEST(ContentFiles, BodyPartsShareTheBillboardSize) {
    for (const auto& t : gamedata::kBaseTextures) {
        if (!std::string_view(t.path).starts_with("gfx/player/")) continue;
        // A file that fails to decode has size 0 x 0, so the size checks catch it too.
        const Decoded d = Decode(kDist + std::string(t.path));
        EXPECT_EQ(d.width, gamedata::soldier::kTexSize) << t.path;
        EXPECT_EQ(d.height, gamedata::soldier::kTexSize) << t.path;
    }
}

TEST(ContentFiles, PartDescriptionsNameEveryPartInsideTheImage) {
    for (const auto& f : gamedata::kTextPartsFiles) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((kDist + std::string(f.xml)).c_str())) << f.xml;
        // One description serves the images of all languages, so each rectangle has to fit inside
        // every translated image.
        for (std::string_view lang : gamedata::kLanguages) {
            const Decoded img = Decode(kDist + gamedata::Localise(f.image, lang));
            ASSERT_TRUE(img.ok) << f.image;
            std::set<std::string> seen;
            for (pugi::xml_node part : doc.child("parts").children("part")) {
                // The defaults are values the bounds check rejects: a missing x or y reads as -1
                // and a missing w or h as 0.
                const int x = part.attribute("x").as_int(-1), y = part.attribute("y").as_int(-1);
                const int w = part.attribute("w").as_int(0), h = part.attribute("h").as_int(0);
                EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= img.width && y + h <= img.height)
                    << f.xml << " " << part.attribute("name").value();
                EXPECT_TRUE(seen.insert(part.attribute("name").value()).second) << "duplicate in " << f.xml;
            }
            // Checked in one direction only: the file may describe more parts than the table
            // names, but not fewer.
            for (std::string_view name : f.parts)
                EXPECT_TRUE(seen.contains(std::string(name))) << f.xml << " " << name;
        }
    }
}

TEST(ContentFiles, LevelCatalogueNamesLoadedPictures) {
    std::ifstream f(kDist + "lvl/global.zqi");
    const std::string text{std::istreambuf_iterator<char>(f), {}};
    std::set<std::string> keys;
    for (const auto& t : gamedata::kBaseTextures)
        keys.insert(std::string(t.key));
    for (int n = 0; n < gamedata::kLevelCount; ++n) {
        const std::string pic = "l" + std::to_string(n) + "_pic=level" + std::to_string(n) + "info";
        // The newline ties the match to the end of the line, so a longer picture name does not
        // pass.
        EXPECT_NE(text.find(pic + "\n"), std::string::npos) << pic;
        EXPECT_TRUE(keys.contains("level" + std::to_string(n) + "info"));
        EXPECT_NE(text.find("l" + std::to_string(n) + "_x="), std::string::npos);
    }
    // The loop above trusts kLevelCount, so the level table must have exactly that many entries.
    EXPECT_EQ(std::size(gamedata::kLevels), size_t(gamedata::kLevelCount));
}

TEST(ContentFiles, SettingsRatiosAndProfilesFolder) {
    std::ifstream config(kDist + "config.ini");
    const std::string c{std::istreambuf_iterator<char>(config), {}};
    // The newline makes each value exact: size=3 is not satisfied by size=30.
    for (const char* line : {"log=0\n", "intro=1\n", "texsize=512\n", "size=3\n"})
        EXPECT_NE(c.find(line), std::string::npos) << line;
    // The language is left to the desktop until the player picks one.
    EXPECT_EQ(c.find("lang="), std::string::npos);
    std::ifstream ratio(kDist + "gfx/ratio.zqi");
    const std::string r{std::istreambuf_iterator<char>(ratio), {}};
    // Looks for the section header of each prop only; the ratios inside the sections are not
    // checked.
    for (const auto& p : gamedata::kProps)
        EXPECT_NE(r.find("[" + std::string(p.file) + "]"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(kDist + "profiles"));
}

} // namespace
