// A message about a bad file names the file and says what is wrong with it, not something near it.
#include "NullGame.h"
#include "engine/Landscape.h"
#include "engine/image/BmpDecoder.h"
#include "game/messages/Say.h"
#include "game/player/Pickups.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/Popups.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

namespace {

// Called while the world is still alive, so it sees only lines that have already reached the file.
std::string ReadLog(const NullGame& world) {
    std::ifstream in(world.dir.File("debug.log"));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FileMessages, DamagedIniLinesAreFound) {
    const struct {
        const char* text;
        // 0 means undamaged, otherwise lines count from 1. Comments, blank lines, a byte order
        // mark and CRLF endings are no damage; an unclosed section, a missing key and stray text
        // are.
        int line;
    } cases[] = {
        {"[1]\nx=1\n; note\n# note\n\n", 0},
        {"\xEF\xBB\xBF[1]\r\nx = 1\r\n", 0},
        {"[1]\nx=1\ngarbage\n", 3},
        {"[1\nx=1\n", 1},
        {"=1\n", 1},
        {"\x89PNG\r\n\x1a\n", 1},
    };
    for (const auto& c : cases) {
        platform::IniFile ini;
        ini.LoadFromText(c.text);
        EXPECT_EQ(ini.FirstDamagedLine(), c.line) << c.text;
    }
    platform::IniFile nul;
    nul.LoadFromText(std::string("[1]\nx=1\0y\n", 11));
    EXPECT_EQ(nul.FirstDamagedLine(), 2);
}

TEST(FileMessages, ABmpSaysWhichSizeIsWrong) {
    const struct {
        int32_t width, height;
        const char* error;
    } cases[] = {
        {-512, 4, "BMP of negative width -512"}, {0, 4, "BMP of zero size"}, {4, 0, "BMP of zero size"}};
    for (const auto& c : cases) {
        std::vector<uint8_t> bmp(54 + 64, 0);
        // The header is otherwise valid: the BM mark, pixels from byte 54, an info header of 40
        // bytes and 24 bits a pixel. Only the size can then be the reason for the refusal.
        bmp[0] = 'B', bmp[1] = 'M', bmp[10] = 54, bmp[14] = 40, bmp[28] = 24;
        // Writes both numbers with the lowest byte first. -512 is 0xFFFFFE00 as unsigned, so its
        // bytes become 00 FE FF FF.
        for (int i = 0; i < 4; ++i) {
            bmp[18 + static_cast<size_t>(i)] =
                static_cast<uint8_t>(static_cast<uint32_t>(c.width) >> (8 * i));
            bmp[22 + static_cast<size_t>(i)] =
                static_cast<uint8_t>(static_cast<uint32_t>(c.height) >> (8 * i));
        }
        engine::Image image;
        std::string error;
        EXPECT_FALSE(engine::DecodeBmp(bmp.data(), bmp.size(), image, error));
        EXPECT_EQ(error, c.error) << c.width << " x " << c.height;
    }
}

// Members are destroyed in reverse order, so the sound system goes before its settings and before
// the game world.
class LevelListMessages : public ::testing::Test {
  protected:
    void SetUp() override {
        game.engine->SetLogging(true);
        game.engine->SetDebugFile(world_.dir.File("debug.log").string());
        LogRefusedFiles();
        // A library name that no system should have, so the tests do not depend on an audio
        // device.
        silent_.libraryName = "libblotvale-no-openal.so";
        sound_ = std::make_unique<SoundSystem>(silent_);
        game.sound = sound_.get();
    }
    void TearDown() override {
        // The global game outlives the fixture and would keep a dangling pointer.
        game.sound = nullptr;
        platform::SetFileRefusalReporter(nullptr);
    }
    NullGame world_;
    SoundSettings silent_;
    std::unique_ptr<SoundSystem> sound_;
};

TEST_F(LevelListMessages, DamagedListsAreNamedWithTheirLine) {
    // Popups reads its list in the constructor, so making the object is the whole call.
    const struct {
        const char* file;
        void (*read)();
    } lists[] = {
        {"lvl/level1/goodies.zqi", [] { Pickups().LoadGoodies(LevelFolder{1}); }},
        {"lvl/level1/popup.zqi", [] { Popups popups(LevelFolder{1}); }},
    };
    for (const auto& l : lists) {
        world_.dir.Write(l.file, "[1]\nx_l=1\n\x01\x02garbage\x7f\n");
        l.read();
        const std::string log = ReadLog(world_);
        EXPECT_NE(log.find(Say(MessageId::DataFileDamaged, {DataPath(l.file), "3"})), std::string::npos)
            << l.file << "\n"
            << log;
    }
}

TEST_F(LevelListMessages, AHeightMapFolderIsNotCalledDamagedOrMissing) {
    std::filesystem::create_directories(world_.dir.File("lvl/level1/land.zql"));
    engine::Landscape land;
    EXPECT_FALSE(land.LoadHeightMap(DataPath("lvl/level1/land.zql")));
    const std::string log = ReadLog(world_);
    EXPECT_NE(log.find(DataPath("lvl/level1/land.zql") + " (not a regular file)"), std::string::npos) << log;
}

} // namespace
