/*
 * Pins down the level files byte by byte and character by character. The binary tables are encoded
 * from a few records and compared with offsets written out by hand, so a shifted field or a
 * changed block size fails. The text lists are compared whole. The last tests go the other way and
 * read encoded tables through the game data's own reader, which must agree with the writers on
 * offsets and limits.
 */
#include "tools/content/levels/LevelWriters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

namespace gl = gamedata::level;
using ByteAt = std::pair<std::size_t, uint8_t>;

// Every byte not listed must be zero.
void ExpectBytes(const std::vector<uint8_t>& bytes, std::size_t size, const std::vector<ByteAt>& expected) {
    // The size is settled first so that the loop below cannot read past the end. An ASSERT here
    // leaves just this helper; the calling test goes on.
    ASSERT_EQ(bytes.size(), size);
    std::vector<uint8_t> want(size, 0);
    for (const auto& [at, value] : expected)
        want[at] = value;
    for (std::size_t i = 0; i < size; ++i)
        ASSERT_EQ(bytes[i], want[i]) << "byte " << i;
}

// The block holds 20001 times 124 bytes. The count sits at 124, the first record starts at 126 and
// the second 124 bytes later at 250, so the top byte of its x is at 253. Numbers are stored low
// byte first, which turns the colour FF102030 into 30 20 10 FF.
TEST(LevelWriters, TwoObjectTable) {
    gl::Object a{}, b{};
    a.x = 1.0f; // 00 00 80 3F
    a.kind = 161;
    // Copies the five letters without an ending zero; the zeroed record supplies it.
    std::memcpy(a.name, "grass", 5);
    b.x = 2.0f;     // 00 00 00 40
    b.scale = 0.5f; // 00 00 00 3F
    b.colour = int32_t(0xFF102030u);
    b.detail = 3;
    b.fadeNear = 1;
    ExpectBytes(content::levels::EncodeObjects({a, b}), 2480124,
                {{124, 2},
                 {128, 0x80},
                 {129, 0x3F},
                 {156, 161},
                 {157, 'g'},
                 {158, 'r'},
                 {159, 'a'},
                 {160, 's'},
                 {161, 's'},
                 {253, 0x40},
                 {279, 0x3F},
                 {308, 0x30},
                 {309, 0x20},
                 {310, 0x10},
                 {311, 0xFF},
                 {328, 3},
                 {340, 1}});
}

// The block is 1001 times 36 bytes with the count at 36. The box's x fills bytes 40 to 43 and its
// height 52 to 55.
TEST(LevelWriters, OneBoxTable) {
    gl::Box box{};
    box.x = 10.0f;      // 00 00 20 41
    box.height = -2.0f; // 00 00 00 C0
    box.material = 4;
    box.platform = 1;
    ExpectBytes(content::levels::EncodeBoxes({box}), 36036,
                {{36, 1}, {42, 0x20}, {43, 0x41}, {55, 0xC0}, {68, 4}, {69, 1}});
}

TEST(LevelWriters, EmptyTablesAreAllPadding) {
    ExpectBytes(content::levels::EncodeObjects({}), 2480124, {});
    ExpectBytes(content::levels::EncodeBoxes({}), 36036, {});
}

// The last of 20000 records starts at 2480002 and its 124 bytes would reach two past the block,
// yet the block must not grow.
TEST(LevelWriters, FullTablesKeepTheirBlockSize) {
    std::vector<gl::Object> objects(20000);
    objects.back().x = 2.0f;
    const auto bytes = content::levels::EncodeObjects(objects);
    ASSERT_EQ(bytes.size(), 2480124u);
    EXPECT_EQ(bytes[124], 0x20); // 20000 = 0x4E20
    EXPECT_EQ(bytes[125], 0x4E);
    // The last record's start plus 3, the top byte of its x.
    EXPECT_EQ(bytes[124 * 20000 + 2 + 3], 0x40);
    EXPECT_EQ(content::levels::EncodeBoxes(std::vector<gl::Box>(1000)).size(), 36036u);
}

// Sections are numbered from 1, and whole numbers are written without a decimal point. Bot fields
// left alone show their defaults, such as v=100. The info lines keep the order given: start_x
// stays before music.
TEST(LevelWriters, IniLists) {
    content::levels::BotSource bot;
    bot.x = 12.5f;
    bot.type = 3;
    bot.standStill = 1;
    EXPECT_EQ(content::levels::FormatBots({bot}), "[1]\nx=12.5\ny=0\nd=1\nt=3\np=1\nv=100\ng=0\n\n");
    EXPECT_EQ(content::levels::FormatPickups({{40, 0, 10, 0}}), "[1]\nx=40\ny=0\nt=10\n\n");
    EXPECT_EQ(content::levels::FormatPopups({{128, 146.5f, "tut_move"}}),
              "[1]\nx_l=128\nx_r=146.5\ntex=tut_move\n\n");
    EXPECT_EQ(content::levels::FormatTextureList({"a.dds", "+", "b.dds"}), "a.dds\n+\nb.dds\n");
    EXPECT_EQ(content::levels::FormatInfo({{"start_x", "20"}, {"music", "music_level3"}}),
              "[main]\nstart_x=20\nmusic=music_level3\n");
}

} // namespace

namespace {

// Records are numbered from 1, so BoxOffset(2) is the second and last box.
TEST(LevelFormat, ReadsBackWhatTheWritersWrite) {
    gl::Box box{};
    box.x = 7.5f;
    box.platform = 1;
    const auto bytes = content::levels::EncodeBoxes({box, box});
    ASSERT_EQ(
        gl::TableCount(bytes.data(), bytes.size(), gl::kBoxBlockSize, gl::kBoxCountOffset, gl::kMaxBoxes), 2);
    const auto back = gl::ReadRecord<gl::Box>(bytes.data(), bytes.size(), gl::BoxOffset(2));
    EXPECT_EQ(back.x, 7.5f);
    EXPECT_EQ(back.platform, 1);
}

TEST(LevelFormat, RefusesShortBlocksAndCountsOutOfRange) {
    std::vector<uint8_t> bytes(gl::kBoxBlockSize, 0);
    // The count is read low byte first: E8 03 is 1000, the most allowed, and E9 03 is 1001 and
    // refused. A block one byte short is refused even though its count of 1 is fine.
    const struct {
        uint8_t low, high;
        std::size_t size;
        int count;
    } cases[] = {{0xE8, 0x03, gl::kBoxBlockSize, 1000},
                 {0xE9, 0x03, gl::kBoxBlockSize, -1},
                 {0xFF, 0xFF, gl::kBoxBlockSize, -1},
                 {0x01, 0x00, gl::kBoxBlockSize - 1, -1}};
    for (const auto& c : cases) {
        // Both count bytes are set in each round, so nothing is left over from the case before.
        bytes[gl::kBoxCountOffset] = c.low;
        bytes[gl::kBoxCountOffset + 1] = c.high;
        EXPECT_EQ(gl::TableCount(bytes.data(), c.size, gl::kBoxBlockSize, gl::kBoxCountOffset, gl::kMaxBoxes),
                  c.count);
    }
}

} // namespace
