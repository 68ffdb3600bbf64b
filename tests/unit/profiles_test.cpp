#include "TestGameDir.h"
#include "game/profiles/PaintColors.h"
#include "game/profiles/Profiles.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class ProfilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::SetMessagesHeadless(true);
        for (auto& prof : game.profiles)
            prof = Profile{};
    }
    TestGameDir dir;
};

TEST_F(ProfilesTest, NoFileMakesDefaultsAndWritesThemEvenWithoutTheFolder) {
    LoadProfiles();
    for (const Profile& prof : game.profiles) {
        EXPECT_EQ(prof.created, 0);
        EXPECT_EQ(prof.lives, 5);
        EXPECT_EQ(prof.difficulty, 2);
        EXPECT_EQ(prof.paintColor, 0xFFFF0000u);
        EXPECT_EQ(prof.levelReached, 0);
    }
    EXPECT_EQ(std::filesystem::file_size(dir.File("profiles/data.zqf")), 176u);
}

TEST_F(ProfilesTest, FileLayoutIsLittleEndianWithPaddingKept) {
    std::string bytes(176, '\0');
    bytes[0] = 3;       // head
    bytes[20] = 1;      // created
    bytes[21] = '\x7f'; // padding survives a round trip
    bytes[24] = 5;      // levelReached
    bytes[28] = '\x10'; // score 0x2710 = 10000
    bytes[29] = '\x27';
    bytes[32] = 2;       // lives
    bytes[36] = 3;       // difficulty
    bytes[44 + 40] = 18; // bestLevel of profile 1
    dir.Write("profiles/data.zqf", bytes);
    LoadProfiles();
    EXPECT_EQ(game.profiles[0].head, 3);
    EXPECT_EQ(game.profiles[0].created, 1);
    EXPECT_EQ(game.profiles[0].levelReached, 5);
    EXPECT_EQ(game.profiles[0].score, 10000);
    EXPECT_EQ(game.profiles[0].lives, 2);
    EXPECT_EQ(game.profiles[0].difficulty, 3);
    EXPECT_EQ(game.profiles[1].bestLevel, 18);
    ASSERT_TRUE(SaveProfiles());
    EXPECT_EQ(ReadAll(dir.File("profiles/data.zqf")), bytes);
}

TEST_F(ProfilesTest, LongFileUsesFirstRecordAndNextSaveShortensIt) {
    std::string bytes(200, '\0');
    bytes[4] = 2; // arms of profile 0
    dir.Write("profiles/data.zqf", bytes);
    LoadProfiles();
    EXPECT_EQ(game.profiles[0].arms, 2);
    EXPECT_EQ(std::filesystem::file_size(dir.File("profiles/data.zqf")), 200u);
    SaveProfiles();
    EXPECT_EQ(std::filesystem::file_size(dir.File("profiles/data.zqf")), 176u);
}

TEST_F(ProfilesTest, ShortFileIsKeptAsideAndDefaultsAreUsed) {
    const std::string damaged(100, '\x05');
    dir.Write("profiles/data.zqf", damaged);
    LoadProfiles();
    EXPECT_EQ(ReadAll(dir.File("profiles/data.zqf.bad")), damaged);
    EXPECT_EQ(std::filesystem::file_size(dir.File("profiles/data.zqf")), 176u);
    EXPECT_EQ(game.profiles[0].lives, 5);
    EXPECT_NE(platform::LastMessage().find("uszkodzony"), std::string::npos);
}

TEST_F(ProfilesTest, FailedSaveLeavesTheOldFileWhole) {
    LoadProfiles();
    const std::string before = ReadAll(dir.File("profiles/data.zqf"));
    // A directory where the temporary file would go makes the write fail part-way.
    std::filesystem::create_directories(dir.File("profiles/data.zqf.tmp"));
    game.profiles[2].score = 999;
    EXPECT_FALSE(SaveProfiles());
    EXPECT_EQ(ReadAll(dir.File("profiles/data.zqf")), before);
}

TEST_F(ProfilesTest, ResetProfileRestoresDefaultsAndSaves) {
    LoadProfiles();
    game.profiles[1].created = 1;
    game.profiles[1].score = 50;
    game.profiles[1].paintColor = kPaintColors[3];
    ResetProfile(1);
    EXPECT_EQ(game.profiles[1].created, 0);
    EXPECT_EQ(game.profiles[1].score, 0);
    EXPECT_EQ(game.profiles[1].paintColor, kPaintColors[0]);
    Profile saved[kProfileCount];
    uint8_t buf[kProfileFileSize];
    const std::string bytes = ReadAll(dir.File("profiles/data.zqf"));
    ASSERT_EQ(bytes.size(), 176u);
    std::copy(bytes.begin(), bytes.end(), buf);
    DecodeProfiles(buf, saved);
    EXPECT_EQ(saved[1].score, 0);
}

} // namespace
