/*
 * Tests reading, repairing and writing the profiles file, a table of four 44-byte records, 176
 * bytes in all. LoadProfiles fills the shared game.profiles: a missing file gives defaults and is
 * written, a file of the wrong size is moved aside under a .bad name, and values out of range are
 * clamped in memory only. SaveProfiles writes the table through a temporary file, so a failed save
 * leaves what was there. Tests place bytes in a fresh game folder, load, and compare both memory
 * and disk.
 */
#include "TestGameDir.h"
#include "game/profiles/PaintColors.h"
#include "game/profiles/Profiles.h"
#include "game/profiles/Score.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A missing file reads as empty, so comparing with known bytes also proves that the file exists.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class ProfilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::SetMessagesHeadless(true);
        // game.profiles is shared by the whole program, so values from an earlier test would
        // otherwise pass for loaded ones.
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

// The file image of four default profiles: every field in range.
std::string DefaultFileBytes() {
    Profile table[kProfileCount];
    // The paint must be a palette colour, or loading would clamp it and the image would no longer
    // match what is saved back.
    for (Profile& prof : table)
        prof.paintColor = kPaintColors[0];
    uint8_t buf[kProfileFileSize];
    EncodeProfiles(table, buf);
    return std::string(reinterpret_cast<const char*>(buf), sizeof buf);
}

TEST_F(ProfilesTest, FileLayoutIsLittleEndianWithPaddingKept) {
    std::string bytes = DefaultFileBytes();
    bytes[0] = 3;       // head
    bytes[20] = 1;      // created
    bytes[21] = '\x7f'; // padding survives a round trip
    bytes[24] = 5;      // levelReached
    // The low byte comes first: 0x10 + 0x27 * 256 = 10000.
    bytes[28] = '\x10'; // score 0x2710 = 10000
    bytes[29] = '\x27';
    bytes[32] = 2;       // lives
    bytes[36] = 3;       // difficulty
    // A record is 44 bytes long and bestLevel sits at offset 40 in it, so this is byte 84 of the
    // file.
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
    // Every changed value is within range, so nothing is clamped and the saved file must match
    // byte for byte, the padding byte included.
    ASSERT_TRUE(SaveProfiles());
    EXPECT_EQ(ReadAll(dir.File("profiles/data.zqf")), bytes);
}

// Only one whole table is a profiles file; anything else is kept aside as damaged, unchanged.
TEST_F(ProfilesTest, FileOfAnyOtherSizeIsKeptAsideAsDamaged) {
    const std::string table = DefaultFileBytes();
    // The sizes are 0, 100, 175, 177, 200 and 352 bytes. One byte short, one byte over and two
    // whole tables are all refused, so the size must match exactly.
    const std::string cases[] = {
        "",          std::string(100, '\x05'),      table.substr(0, 175),
        table + "x", table + std::string(24, '\0'), table + table,
    };
    for (const std::string& bytes : cases) {
        // A new folder for each case keeps the plain .bad name free; in a shared one the next
        // damaged file would get a numbered name.
        TestGameDir fresh;
        fresh.Write("profiles/data.zqf", bytes);
        LoadProfiles();
        EXPECT_EQ(ReadAll(fresh.File("profiles/data.zqf.bad")), bytes) << bytes.size() << " bytes";
        // The defaults are written in place of the damaged file at once, without waiting for a
        // save.
        EXPECT_EQ(ReadAll(fresh.File("profiles/data.zqf")), table) << bytes.size() << " bytes";
        EXPECT_NE(platform::LastMessage().find("uszkodzony"), std::string::npos);
    }
}

TEST_F(ProfilesTest, HugeFileIsDamagedNotRead) {
    dir.Write("profiles/data.zqf", "");
    std::filesystem::resize_file(dir.File("profiles/data.zqf"), 100u << 20); // 100 MB of zeros, sparse
    LoadProfiles();
    // The file is set aside whole, with its size unchanged, and a normal table of defaults takes
    // its place.
    EXPECT_EQ(std::filesystem::file_size(dir.File("profiles/data.zqf.bad")), 100u << 20);
    EXPECT_EQ(std::filesystem::file_size(dir.File("profiles/data.zqf")), 176u);
    EXPECT_EQ(game.profiles[0].lives, 5);
}

TEST_F(ProfilesTest, LinkOutOfTheFolderIsDamagedAndItsTargetUntouched) {
    const std::string table = DefaultFileBytes();
    struct Case {
        const char* target; // relative to the game folder
        bool damaged;
    };
    // What counts is where the link ends up. The second target starts inside the profiles folder
    // but leaves it through the dots, so looking at the start of the path would not be enough; a
    // link that stays inside is accepted.
    const Case cases[] = {
        {"outside.zqf", true},
        {"profiles/../outside.zqf", true},
        {"profiles/other.zqf", false},
    };
    for (const Case& c : cases) {
        TestGameDir fresh;
        fresh.Write("outside.zqf", table);
        fresh.Write("profiles/other.zqf", table);
        std::filesystem::create_symlink(fresh.File(c.target), fresh.File("profiles/data.zqf"));
        // Replaces the last message, so the check below cannot find the warning of an earlier
        // case.
        platform::ShowMessage("test", "none");
        LoadProfiles();
        // The link itself is moved aside, not the file it points to, so the .bad entry is still a
        // link.
        EXPECT_EQ(std::filesystem::is_symlink(fresh.File("profiles/data.zqf.bad")), c.damaged) << c.target;
        EXPECT_EQ(platform::LastMessage().find("uszkodzony") != std::string::npos, c.damaged) << c.target;
        EXPECT_EQ(ReadAll(fresh.File("outside.zqf")), table) << c.target;
    }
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

TEST_F(ProfilesTest, EachDamagedFileIsKeptUnderAFreeNumber) {
    dir.Write("profiles/data.zqf", std::string(10, '\x01'));
    LoadProfiles();
    dir.Write("profiles/data.zqf", std::string(20, '\x02'));
    LoadProfiles();
    dir.Write("profiles/data.zqf", std::string(30, '\x03'));
    LoadProfiles();
    // The first damaged file gets no number and the next ones get 2 and 3, so no earlier copy is
    // overwritten. The message names the copy made last.
    EXPECT_EQ(ReadAll(dir.File("profiles/data.zqf.bad")), std::string(10, '\x01'));
    EXPECT_EQ(ReadAll(dir.File("profiles/data.zqf.bad2")), std::string(20, '\x02'));
    EXPECT_EQ(ReadAll(dir.File("profiles/data.zqf.bad3")), std::string(30, '\x03'));
    EXPECT_NE(platform::LastMessage().find("data.zqf.bad3"), std::string::npos);
}

TEST_F(ProfilesTest, DamagedFileThatCannotBeMovedStaysAndTheMessageSaysSo) {
    const std::string damaged(100, '\x05');
    dir.Write("profiles/data.zqf", damaged);
    // A folder in the way makes the move fail.
    dir.Write("profiles/data.zqf.bad/keep", "x");
    LoadProfiles();
    // The game goes on with defaults in memory only. Writing them here would destroy the damaged
    // file, which is still the sole copy of its data.
    EXPECT_EQ(ReadAll(dir.File("profiles/data.zqf")), damaged);
    EXPECT_EQ(game.profiles[0].lives, 5);
    EXPECT_NE(platform::LastMessage().find("zostaje na miejscu"), std::string::npos);
}

TEST_F(ProfilesTest, FieldsOutOfRangeAreClampedWhenReadAndTheFileWaitsForTheNextSave) {
    struct Case {
        size_t offset; // into profile 1
        uint32_t stored;
        int32_t Profile::*field;
        int32_t expected;
    };
    // Values are stored as 32 unsigned bits but read as signed: 0xFFFFFFFF is -1 and 0x80000000
    // the lowest number, so both end at the lower bound. A levelReached of 40 is cut to 17, while
    // 666 is kept as it is.
    const Case cases[] = {
        {36, 7, &Profile::difficulty, 3},
        {36, 0xFFFFFFFF, &Profile::difficulty, 1},
        {36, 0, &Profile::difficulty, 1},
        {0, 99, &Profile::head, 5},
        {4, 0x80000000, &Profile::arms, 0},
        {8, 4, &Profile::torso, 3},
        {12, 12, &Profile::legs, 3},
        {24, 40, &Profile::levelReached, 17},
        {24, 666, &Profile::levelReached, 666},
        {40, 19, &Profile::bestLevel, 18},
        {28, 0xFFFFFFFF, &Profile::score, 0},
        {28, 0x7FFFFFFF, &Profile::score, kMaxScore},
        {28, 1230, &Profile::score, 1230},
        {36, 2, &Profile::difficulty, 2},
    };
    for (const Case& c : cases) {
        std::string bytes = DefaultFileBytes();
        // Writes the value low byte first into the second record: 666 is 0x29A, so the bytes are
        // 9A, 02, 00, 00.
        for (int i = 0; i < 4; ++i)
            bytes[44 + c.offset + static_cast<size_t>(i)] = static_cast<char>(c.stored >> (8 * i));
        dir.Write("profiles/data.zqf", bytes);
        LoadProfiles();
        EXPECT_EQ(game.profiles[1].*c.field, c.expected) << "offset " << c.offset << " value " << c.stored;
        EXPECT_EQ(game.profiles[0].difficulty, 2);
        // Clamping changes only memory. The file keeps its odd value until something saves.
        EXPECT_EQ(ReadAll(dir.File("profiles/data.zqf")), bytes);
    }
}

TEST_F(ProfilesTest, ByteFieldsAndPaintOutOfRangeAreClamped) {
    std::string bytes = DefaultFileBytes();
    // The records start at 0, 44, 88 and 132. Lives, created and the paint sit at offsets 32, 20
    // and 16 of a record, and lives and created are single bytes.
    bytes[32] = 0;           // lives of profile 0: none left is a campaign state, kept
    bytes[44 + 32] = '\xC8'; // lives 200 of profile 1
    bytes[88 + 20] = 7;      // created of profile 2
    bytes[132 + 16] = 0x12;  // paint of profile 3: no colour of the palette
    dir.Write("profiles/data.zqf", bytes);
    LoadProfiles();
    EXPECT_EQ(game.profiles[0].lives, 0);
    EXPECT_EQ(game.profiles[1].lives, 5);
    EXPECT_EQ(game.profiles[2].created, 1);
    // The changed low byte makes the paint 0xFFFF0012. A colour outside the palette falls back to
    // the first one instead of the nearest.
    EXPECT_EQ(game.profiles[3].paintColor, kPaintColors[0]);
    ASSERT_TRUE(SaveProfiles());
    // The clamped values reach the disk with this save, so the file now differs from what was
    // loaded.
    EXPECT_NE(ReadAll(dir.File("profiles/data.zqf")), bytes);
}

TEST_F(ProfilesTest, FailedSaveLeavesTheOldFileWhole) {
    LoadProfiles();
    const std::string before = ReadAll(dir.File("profiles/data.zqf"));
    // A folder in the file's place cannot be replaced by the rename.
    std::filesystem::remove(dir.File("profiles/data.zqf"));
    // The folder is given content because a rename may replace an empty one.
    dir.Write("profiles/data.zqf/keep", before);
    game.profiles[2].score = 999;
    EXPECT_FALSE(SaveProfiles());
    EXPECT_EQ(ReadAll(dir.File("profiles/data.zqf/keep")), before);
    // The blocked folder is the single entry left, so the failed save has removed its own
    // temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("profiles")),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(ProfilesTest, LeftoverOfTheOldFixedTemporaryNameNoLongerBlocksSaving) {
    LoadProfiles();
    // A folder under this name would stop a save that wrote there; the save works because its
    // temporary file has another name.
    std::filesystem::create_directories(dir.File("profiles/data.zqf.tmp"));
    game.profiles[2].score = 999;
    EXPECT_TRUE(SaveProfiles());
    // Cleared in memory so that the 999 below can only come from the file.
    game.profiles[2].score = 0;
    LoadProfiles();
    EXPECT_EQ(game.profiles[2].score, 999);
}

TEST_F(ProfilesTest, ResetProfileRestoresDefaultsAndSaves) {
    LoadProfiles();
    game.profiles[1].created = 1;
    game.profiles[1].score = 50;
    game.profiles[1].paintColor = kPaintColors[3];
    // There is no SaveProfiles call after this: the reset has to write the file itself, which is
    // why the bytes on disk are decoded below.
    ResetProfile(1);
    EXPECT_EQ(game.profiles[1].created, 0);
    EXPECT_EQ(game.profiles[1].score, 0);
    EXPECT_EQ(game.profiles[1].paintColor, kPaintColors[0]);
    Profile saved[kProfileCount];
    uint8_t buf[kProfileFileSize];
    const std::string bytes = ReadAll(dir.File("profiles/data.zqf"));
    // Stops the test before the copy, since buf has room for exactly one table and a longer file
    // would run past its end.
    ASSERT_EQ(bytes.size(), 176u);
    std::copy(bytes.begin(), bytes.end(), buf);
    DecodeProfiles(buf, saved);
    EXPECT_EQ(saved[1].score, 0);
}

} // namespace
