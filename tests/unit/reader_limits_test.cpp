// Work a reader does is bounded by what its kind of file can hold: a size limit per kind, linear checks
// of names, and a cap on the pixels one texture set decodes.
#include "NullGame.h"
#include "engine/BitmapParts.h"
#include "engine/TextureFactory.h"
#include "engine_test_support.h"
#include "game/messages/Say.h"
#include "game/shell/Harness.h"
#include "game/world/LevelTables.h"
#include "game/world/LevelTextures.h"
#include "platform/FileLimits.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A file of the size (sparse, nothing is written): the limit must refuse it from its size alone.
void MakeSized(const fs::path& path, std::size_t bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).put('x');
    fs::resize_file(path, bytes);
}

struct SizedReader {
    const char* file;
    std::size_t limit;
    bool (*reads)(); // true when the reader took the file's content
};

const SizedReader kSizedReaders[] = {
    {"lvl/level1/textures", platform::kMaxTextureListBytes,
     [] {
         ReadTextureList(LevelFolder{1});
         return !game.levelTables.textureList.empty();
     }},
    {"run.script", platform::kMaxScriptBytes,
     [] {
         HarnessOptions options;
         options.scriptPath = DataPath("run.script");
         std::string error;
         return Harness(options).Open(error) || error.find("too large") == std::string::npos;
     }},
    {"lvl/level1/popup.zqi", platform::kMaxIniBytes,
     [] { return platform::IniFile(DataPath("lvl/level1/popup.zqi")).Loaded(); }},
    {"gfx/text/text1.xml", platform::kMaxPartsDescriptionBytes,
     [] {
         engine::BitmapParts parts;
         return parts.LoadFromXML(DataPath("gfx/text/text1.xml"));
     }},
};

TEST(ReaderLimits, EachReaderRefusesAFileOverTheLimitOfItsKind) {
    for (const SizedReader& r : kSizedReaders) {
        for (const bool over : {false, true}) {
            NullGame world;
            // At the limit the reader reads (and its parser may dislike the filler); one byte over it does
            // not.
            MakeSized(world.dir.File(r.file), r.limit + (over ? 1 : 0));
            if (std::string(r.file).ends_with(".xml")) {
                std::string text = "<parts>";
                text.resize(r.limit - 8, ' ');
                world.dir.Write(r.file, text + "</parts>" + (over ? " " : ""));
            }
            EXPECT_EQ(r.reads(), !over) << r.file << (over ? " one byte over" : " at") << " the limit";
        }
    }
}

// Every file the game ships fits its reader with room to grow, and no limit lets a reader hold hundreds of
// MB.
TEST(ReaderLimits, EveryShippedFileFitsItsKindWithRoomToSpare) {
    const auto limitOf = [](const fs::path& file) -> std::size_t {
        const std::string ext = file.extension().string(), name = file.filename().string();
        if (name == "textures") return platform::kMaxTextureListBytes;
        if (ext == ".ini" || ext == ".zqi") return platform::kMaxIniBytes;
        if (ext == ".xml") return platform::kMaxPartsDescriptionBytes;
        if (ext == ".obj" || ext == ".zql") return platform::kMaxLevelTableBytes;
        if (ext == ".wav") return platform::kMaxSoundBytes;
        if (ext == ".dds" || ext == ".png" || ext == ".jpg" || ext == ".bmp")
            return platform::kMaxPictureBytes;
        return 0; // programs and saves
    };
    int checked = 0;
    // A sanitizer build's game folder links to another build's data folders.
    for (const auto& entry : fs::recursive_directory_iterator(
             BLOTVALE_DIST_DIR, fs::directory_options::follow_directory_symlink)) {
        if (!entry.is_regular_file()) continue;
        const std::size_t limit = limitOf(entry.path());
        if (limit == 0) continue;
        ++checked;
        EXPECT_LT(entry.file_size() * 3 / 2, limit) << entry.path();
    }
    EXPECT_GT(checked, 100); // the walk found the data tree
    for (std::size_t limit :
         {platform::kMaxIniBytes, platform::kMaxTextureListBytes, platform::kMaxPartsDescriptionBytes,
          platform::kMaxScriptBytes, platform::kMaxLevelTableBytes, platform::kMaxSoundBytes,
          platform::kMaxPictureBytes})
        EXPECT_LT(limit, std::size_t{300} << 20);
}

TEST(ReaderLimits, PartNamesAreCheckedOnceEachAndDuplicatesIgnored) {
    const struct {
        std::vector<std::string> names;
        int count;
    } cases[] = {{{"a", "b", "a"}, 2}, {{"m1", "m1", "m1"}, 1}, {{"m1", "M1", "m10"}, 3}, {{"", "x"}, 1}};
    for (const auto& c : cases) {
        engine::BitmapParts parts;
        for (const std::string& name : c.names)
            parts.AddPart(name, 0, 0, 1, 1);
        EXPECT_EQ(parts.GetPartCount(), c.count);
        EXPECT_EQ(parts.GetPartIndex(c.names.back()) >= 0, !c.names.back().empty());
    }
    // The first of a name keeps its rectangle; a long description stays fast enough for a test.
    engine::BitmapParts many;
    for (int i = 0; i < 200000; ++i)
        many.AddPart("part" + std::to_string(i % 100000), i, 0, 1, 1);
    EXPECT_EQ(many.GetPartCount(), 100000);
    EXPECT_EQ(many.GetPart(many.GetPartIndex("part99999"))->x, 99999);
}

TEST(ReaderLimits, ATextureSetStopsDecodingAtItsPixelBudget) {
    NullGame world;
    game.engine->SetLogging(true);
    game.engine->SetDebugFile(world.dir.File("debug.log").string());
    enginetest::DdsLayout layout;
    layout.width = layout.height = 8; // 64 pixels each
    const std::vector<uint8_t> dds = enginetest::MakeDds(layout, std::vector<uint8_t>(8 * 8 * 4, 0xFF));
    for (const char* name : {"a.dds", "b.dds", "c.dds"})
        world.dir.Write(name, std::string(dds.begin(), dds.end()));
    engine::TextureFactory set;
    set.SetPixelBudget(150);
    const struct {
        const char* file;
        bool loaded;
    } loads[] = {{"a.dds", true}, {"b.dds", true}, {"c.dds", false}};
    for (const auto& l : loads)
        EXPECT_EQ(engine::TextureLoaded(set.LoadTexture(DataPath(l.file), l.file)), l.loaded) << l.file;
    std::ifstream in(world.dir.File("debug.log"));
    const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(log.find(DataPath("c.dds") + " (64 pixels, 22 left)"), std::string::npos) << log;
    EXPECT_EQ(log.find(DataPath("b.dds")), std::string::npos) << log;
    set.SetPixelBudget(150); // a new level starts with the whole budget
    EXPECT_TRUE(engine::TextureLoaded(set.LoadTexture(DataPath("c.dds"), "c.dds")));
}

} // namespace
