/*
 * Decodes DDS files built in memory and compares single pixels, sizes and error codes. Each test
 * fills a DdsLayout, lets MakeDds put the header in front of the given pixel bytes, and passes the
 * result to DecodeDds. Uncompressed pixels are read through the channel masks, DXT data block by
 * block. The malformed files each break one thing, and their expected codes also fix the order in
 * which the decoder has to check.
 */
#include <gtest/gtest.h>

#include "engine/image/DdsDecoder.h"
#include "engine_test_support.h"

using enginetest::Argb32;
using enginetest::DdsLayout;
using enginetest::FourCC;
using enginetest::MakeDds;

namespace {

// Repacks the stored R, G, B, A bytes as 0xAARRGGBB, the form used for the expected values.
// Nothing checks the range, so the caller must know that decoding succeeded and that x and y lie
// inside the image.
uint32_t PixelAt(const engine::Image& img, int x, int y) {
    const uint8_t* p = &img.rgba[static_cast<size_t>((y * img.width + x) * 4)];
    return (static_cast<uint32_t>(p[3]) << 24) | (static_cast<uint32_t>(p[0]) << 16) |
           (static_cast<uint32_t>(p[1]) << 8) | p[2];
}

TEST(EngineDds, Uncompressed32BitWithMasks) {
    DdsLayout layout;
    layout.width = 2;
    layout.height = 2;
    // The four words fill the picture row by row from the top, so the third one is pixel (0, 1).
    const auto file = MakeDds(layout, Argb32({0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFFFAFFAC}));
    engine::Image img;
    ASSERT_EQ(engine::DecodeDds(file.data(), file.size(), img), engine::DdsError::None);
    ASSERT_EQ(img.width, 2);
    ASSERT_EQ(img.height, 2);
    EXPECT_EQ(PixelAt(img, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(img, 1, 0), 0x8000FF00u);
    EXPECT_EQ(PixelAt(img, 0, 1), 0x000000FFu);
    EXPECT_EQ(PixelAt(img, 1, 1), 0xFFFAFFACu);
    EXPECT_FALSE(img.from565);
}

TEST(EngineDds, Uncompressed24BitIsOpaqueAndBgrMasksSwapChannels) {
    DdsLayout layout;
    layout.width = 2;
    layout.height = 1;
    layout.pfFlags = 0x40;
    layout.bitCount = 24;
    // With no alpha mask there is nothing to read alpha from, and the decoder must fill in 255.
    layout.masks[3] = 0;
    // Bytes in memory: B, G, R.
    auto file = MakeDds(layout, {0x10, 0x20, 0x30, 0xAC, 0xFF, 0xFA});
    engine::Image img;
    ASSERT_EQ(engine::DecodeDds(file.data(), file.size(), img), engine::DdsError::None);
    EXPECT_EQ(PixelAt(img, 0, 0), 0xFF302010u);
    EXPECT_EQ(PixelAt(img, 1, 0), 0xFFFAFFACu);

    // Swapped masks (R in the low byte) read the same bytes the other way round.
    layout.masks[0] = 0x0000FF;
    layout.masks[2] = 0xFF0000;
    file = MakeDds(layout, {0x10, 0x20, 0x30, 0xAC, 0xFF, 0xFA});
    // The image still holds the first result, so this also shows that decoding replaces earlier
    // contents.
    ASSERT_EQ(engine::DecodeDds(file.data(), file.size(), img), engine::DdsError::None);
    EXPECT_EQ(PixelAt(img, 0, 0), 0xFF102030u);
}

TEST(EngineDds, Uncompressed16Bit565ScalesToFullRange) {
    DdsLayout layout;
    layout.width = 2;
    layout.height = 1;
    layout.pfFlags = 0x40;
    layout.bitCount = 16;
    layout.masks[0] = 0xF800;
    layout.masks[1] = 0x07E0;
    layout.masks[2] = 0x001F;
    layout.masks[3] = 0;
    // Stored low byte first, so 0x00, 0xF8 is 0xF800, red 31 of 31. That must become 255; a plain
    // shift left by three would give only 248.
    const auto file = MakeDds(layout, {0x00, 0xF8, 0x1F, 0x00}); // pure red, pure blue
    engine::Image img;
    ASSERT_EQ(engine::DecodeDds(file.data(), file.size(), img), engine::DdsError::None);
    EXPECT_EQ(PixelAt(img, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(img, 1, 0), 0xFF0000FFu);
}

// A DXT1 block: colour 0 = pure red (0xF800), colour 1 = pure blue (0x001F); the rows use indices 0, 1, 2, 3.
std::vector<uint8_t> RedBlueDxt1Block() {
    // Each 0xE4 is one row, 11 10 01 00 in binary. The lowest two bits belong to the leftmost
    // pixel, which gives indices 0, 1, 2, 3 from left to right.
    return {0x00, 0xF8, 0x1F, 0x00, 0xE4, 0xE4, 0xE4, 0xE4};
}

// Colour 0 is numerically greater than colour 1 (0xF800 against 0x001F), which selects the mode
// with four opaque colours. Indices 2 and 3 are then mixed in thirds: 255 * 2 / 3 = 170 = 0xAA and
// 255 / 3 = 85 = 0x55.
TEST(EngineDds, Dxt1KnownBlockDecodesToItsPalette) {
    DdsLayout layout;
    layout.pfFlags = 0x4;
    layout.fourcc = FourCC("DXT1");
    const auto file = MakeDds(layout, RedBlueDxt1Block());
    engine::Image img;
    ASSERT_EQ(engine::DecodeDds(file.data(), file.size(), img), engine::DdsError::None);
    ASSERT_EQ(img.width, 4);
    EXPECT_TRUE(img.from565);
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(PixelAt(img, 0, y), 0xFFFF0000u);
        EXPECT_EQ(PixelAt(img, 1, y), 0xFF0000FFu);
        EXPECT_EQ(PixelAt(img, 2, y), 0xFFAA0055u); // 2/3 red + 1/3 blue
        EXPECT_EQ(PixelAt(img, 3, y), 0xFF5500AAu);
    }
}

TEST(EngineDds, Dxt1PunchThroughGivesTransparentBlack) {
    DdsLayout layout;
    layout.pfFlags = 0x4;
    layout.fourcc = FourCC("DXT1");
    // colour 0 <= colour 1 selects the three-colour mode; index 3 is transparent.
    const auto file = MakeDds(layout, {0x1F, 0x00, 0x00, 0xF8, 0xFF, 0xFF, 0xFF, 0xFF});
    engine::Image img;
    ASSERT_EQ(engine::DecodeDds(file.data(), file.size(), img), engine::DdsError::None);
    // Rows of 0xFF give every pixel index 3, so any position would do. The colour must be zero as
    // well as the alpha.
    EXPECT_EQ(PixelAt(img, 2, 2), 0x00000000u);
}

TEST(EngineDds, Dxt5AlphaInterpolatesAndColourFollowsDxt1Rules) {
    DdsLayout layout;
    layout.pfFlags = 0x4;
    layout.fourcc = FourCC("DXT5");
    // Alpha endpoints 255 and 0 (eight-value mode); indices: pixel 0 -> 0, pixel 1 -> 1, pixel 2 -> 2,
    // every other pixel index 0. Colour block all index 0 (red).
    std::vector<uint8_t> block = {255, 0, 0x88, 0x00, 0x00, 0x00, 0x00, 0x00};
    // Alpha indices take three bits each, lowest bits first, so pixel 2 owns bits 6 to 8 and runs
    // over into the next byte. Here the first byte is 8 + 128 = 0x88, and the part carried over is
    // 2 >> 2 = 0.
    block[2] = static_cast<uint8_t>((0) | (1 << 3) | (2 << 6));
    block[3] = static_cast<uint8_t>(2 >> 2);
    const std::vector<uint8_t> colour = {0x00, 0xF8, 0x1F, 0x00, 0x00, 0x00, 0x00, 0x00};
    block.insert(block.end(), colour.begin(), colour.end());
    const auto file = MakeDds(layout, block);
    engine::Image img;
    ASSERT_EQ(engine::DecodeDds(file.data(), file.size(), img), engine::DdsError::None);
    EXPECT_EQ(PixelAt(img, 0, 0), 0xFFFF0000u);
    // Alpha 0 leaves the red in place, unlike the transparent index of DXT1.
    EXPECT_EQ(PixelAt(img, 1, 0), 0x00FF0000u);
    // Index 2 is six parts of 255 and one part of 0, divided by 7 and rounded: 1533 / 7 = 219.
    EXPECT_EQ(PixelAt(img, 2, 0) >> 24, (6u * 255 + 3) / 7); // first interpolated value
    EXPECT_EQ(PixelAt(img, 3, 3), 0xFFFF0000u);
}

TEST(EngineDds, Dxt3ExplicitAlphaNibbles) {
    DdsLayout layout;
    layout.pfFlags = 0x4;
    layout.fourcc = FourCC("DXT3");
    // Four bits for each pixel, the low half of a byte first. 15 must scale to 255, and the
    // remaining zero bytes make the other pixels transparent.
    std::vector<uint8_t> block = {0xF0, 0x00, 0, 0, 0, 0, 0, 0}; // pixel 0 alpha 0, pixel 1 alpha 15
    const auto colour = RedBlueDxt1Block();
    block.insert(block.end(), colour.begin(), colour.end());
    const auto file = MakeDds(layout, block);
    engine::Image img;
    ASSERT_EQ(engine::DecodeDds(file.data(), file.size(), img), engine::DdsError::None);
    EXPECT_EQ(PixelAt(img, 0, 0), 0x00FF0000u);
    EXPECT_EQ(PixelAt(img, 1, 0), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(img, 2, 0) >> 24, 0u);
}

// Five columns need two blocks and three rows need one, so the file carries 16 bytes. The parts of
// the blocks beyond the picture are dropped: the output is exactly 5 * 3 * 4 = 60 bytes with no
// padding.
TEST(EngineDds, SizesThatAreNotMultiplesOfFourUsePartialBlocks) {
    DdsLayout layout;
    layout.width = 5;
    layout.height = 3;
    layout.pfFlags = 0x4;
    layout.fourcc = FourCC("DXT1");
    std::vector<uint8_t> blocks = RedBlueDxt1Block();
    const auto second = RedBlueDxt1Block();
    blocks.insert(blocks.end(), second.begin(), second.end());
    const auto file = MakeDds(layout, blocks);
    engine::Image img;
    ASSERT_EQ(engine::DecodeDds(file.data(), file.size(), img), engine::DdsError::None);
    EXPECT_EQ(img.width, 5);
    EXPECT_EQ(img.height, 3);
    EXPECT_EQ(img.rgba.size(), 5u * 3 * 4);
    EXPECT_EQ(PixelAt(img, 4, 2), 0xFFFF0000u); // first column of the second block
}

struct Malformed {
    const char* name;
    std::vector<uint8_t> bytes;
    engine::DdsError expected;
};

// Builds the table of broken files, mostly from copies of a valid layout with one thing changed,
// so that each error code has a single cause.
std::vector<Malformed> MalformedFiles() {
    std::vector<Malformed> out;
    DdsLayout ok;
    const auto good = MakeDds(ok, Argb32(std::vector<uint32_t>(16, 0xFFFFFFFF)));
    out.push_back({"empty", {}, engine::DdsError::TooSmall});
    // The magic and header together take 128 bytes, so 100 end inside the header.
    out.push_back({"truncated header", std::vector<uint8_t>(good.begin(), good.begin() + 100),
                   engine::DdsError::TooSmall});
    DdsLayout wrongMagic = ok;
    std::vector<uint8_t> magic = MakeDds(wrongMagic, std::vector<uint8_t>(64, 0));
    magic.at(0) = 'X';
    out.push_back({"bad magic", std::move(magic), engine::DdsError::BadMagic});
    DdsLayout header = ok;
    header.headerSize = 100;
    // No pixel bytes follow the header here, nor in the next four entries. Their expected codes
    // therefore require the header and size checks to run before the data length is compared, or
    // they would come out as Truncated.
    out.push_back({"header size", MakeDds(header, {}), engine::DdsError::BadHeader});
    DdsLayout pf = ok;
    pf.pfSize = 0;
    out.push_back({"pixel format size", MakeDds(pf, {}), engine::DdsError::BadHeader});
    DdsLayout zero = ok;
    zero.width = 0;
    out.push_back({"zero width", MakeDds(zero, {}), engine::DdsError::ZeroSize});
    DdsLayout huge = ok;
    huge.width = huge.height = 0x7FFFFFFF;
    out.push_back({"huge dims", MakeDds(huge, {}), engine::DdsError::TooLarge});
    DdsLayout wide = ok;
    // 16384 * 16384 is about 268 million pixels, 1 GiB at four bytes each. This has to be refused
    // before memory is set aside for it.
    wide.width = 16384;
    wide.height = 16384;
    out.push_back({"too many pixels", MakeDds(wide, {}), engine::DdsError::TooLarge});
    DdsLayout lying = ok;
    // The header claims 1024 * 1024 * 4 bytes, 4 MiB, but only 64 follow.
    lying.width = lying.height = 1024;
    out.push_back(
        {"size lying", MakeDds(lying, Argb32(std::vector<uint32_t>(16, 0))), engine::DdsError::Truncated});
    out.push_back({"pixels cut short", std::vector<uint8_t>(good.begin(), good.end() - 1),
                   engine::DdsError::Truncated});
    DdsLayout dxt = ok;
    dxt.pfFlags = 0x4;
    dxt.fourcc = FourCC("DXT5");
    // One DXT5 block takes 16 bytes, eight for alpha and eight for colour; this file has half of
    // that.
    out.push_back({"dxt5 half block", MakeDds(dxt, std::vector<uint8_t>(8, 0)), engine::DdsError::Truncated});
    DdsLayout dx10 = dxt;
    dx10.fourcc = FourCC("DX10");
    // Starts from the DXT5 layout and changes only the code. The 64 bytes are more than one block
    // needs, so the format and not the length is what fails.
    out.push_back({"dx10", MakeDds(dx10, std::vector<uint8_t>(64, 0)), engine::DdsError::Unsupported});
    DdsLayout odd = ok;
    odd.bitCount = 12;
    out.push_back(
        {"odd bit count", MakeDds(odd, std::vector<uint8_t>(64, 0)), engine::DdsError::Unsupported});
    DdsLayout nomask = ok;
    for (uint32_t& m : nomask.masks)
        m = 0;
    out.push_back({"no masks", MakeDds(nomask, std::vector<uint8_t>(64, 0)), engine::DdsError::Unsupported});
    DdsLayout noformat = ok;
    noformat.pfFlags = 0;
    out.push_back(
        {"no format flags", MakeDds(noformat, std::vector<uint8_t>(64, 0)), engine::DdsError::Unsupported});
    return out;
}

TEST(EngineDds, MalformedFilesFailCleanly) {
    for (const Malformed& m : MalformedFiles()) {
        engine::Image img;
        // A value set beforehand shows that a failed decode resets the image instead of leaving
        // old contents in it.
        img.width = 99;
        EXPECT_EQ(engine::DecodeDds(m.bytes.data(), m.bytes.size(), img), m.expected) << m.name;
        EXPECT_EQ(img.width, 0) << m.name;
        EXPECT_TRUE(img.rgba.empty()) << m.name;
    }
}

TEST(EngineDds, NullBufferFails) {
    engine::Image img;
    // The length of 500 would be enough for a header, so the null pointer itself must be noticed;
    // it is reported with the same code as a short file.
    EXPECT_EQ(engine::DecodeDds(nullptr, 500, img), engine::DdsError::TooSmall);
}

} // namespace
