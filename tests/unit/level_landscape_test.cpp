/*
 * Checks the landscape height grid: its encoding to bytes, its decoding, the height between
 * samples and the refusal of broken data. Ramp is the one good grid behind these tests; Patched
 * encodes it and overwrites bytes at a given offset, so a broken file differs from a good one in a
 * single field.
 */
#include "engine/formats/LandscapeFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// Heights are stored row by row along x: three samples for z=0, then three for z=4. With these
// spacings the grid covers x from 0 to 4 and z from 0 to 4.
engine::formats::Landscape Ramp() {
    engine::formats::Landscape land;
    land.countX = 3;
    land.countZ = 2;
    land.spacingX = 2;
    land.spacingZ = 4;
    land.heights = {0, 2, 4, 10, 12, 14}; // rises 1 per unit along x, 2.5 per unit along z
    return land;
}

TEST(LevelLandscape, RoundTripKeepsEverySample) {
    const auto bytes = engine::formats::EncodeLandscape(Ramp());
    // The header takes 20 bytes, and six heights of 4 bytes follow.
    ASSERT_EQ(bytes.size(), 20u + 6 * 4);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "ZQL1");
    const auto back = engine::formats::DecodeLandscape(bytes.data(), bytes.size());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->heights, Ramp().heights);
    EXPECT_EQ(back->spacingZ, 4.0f);
}

TEST(LevelLandscape, HeightsAreBilinearAndClampedToTheGrid) {
    const auto land = Ramp();
    // The ramp is a plane, so inside the grid the height is x + 2.5z: (3, 2) gives 3 + 5 = 8.
    // Points outside take the nearest edge, so (99, 99) gives the last sample, 14.
    const struct {
        float x, z, h;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {3, 2, 8}, {4, 4, 14}, {-5, -5, 0}, {99, 99, 14}, {2, 1, 4.5f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(land.HeightAt(c.x, c.z), c.h) << c.x << "," << c.z;
}

// The good file with some bytes replaced.
std::vector<uint8_t> Patched(std::size_t at, std::initializer_list<uint8_t> with) {
    // The copy does not check its end, so at plus the number of new bytes must stay within the 44
    // bytes of the file.
    std::vector<uint8_t> bytes = engine::formats::EncodeLandscape(Ramp());
    std::copy(with.begin(), with.end(), bytes.begin() + std::ptrdiff_t(at));
    return bytes;
}

TEST(LevelLandscape, BrokenFilesAreRefused) {
    const auto good = engine::formats::EncodeLandscape(Ramp());
    // Offsets count from the start of the file, with the low byte of a number first. Byte 15 is
    // therefore the top byte of the spacing at 12, and 0xC0 there turns 2 into -2. The last two
    // cases are one byte short and wholly empty.
    const std::vector<uint8_t> cases[] = {Patched(3, {'2'}),                     // magic
                                          Patched(4, {0}),                       // no samples along x
                                          Patched(20, {0x00, 0x00, 0xC0, 0x7F}), // a NaN height
                                          Patched(15, {0xC0}),                   // negative spacing
                                          Patched(12, {0xCA, 0xF2, 0x49, 0x71}), // spacing 1e30
                                          Patched(20, {0xFF, 0xFF, 0x7F, 0x7F}), // the largest float height
                                          std::vector<uint8_t>(good.begin(), good.end() - 1),
                                          {}};
    for (const auto& bytes : cases)
        EXPECT_FALSE(engine::formats::DecodeLandscape(bytes.data(), bytes.size()).has_value());
}

} // namespace
