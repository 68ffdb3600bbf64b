// Shadow decals folded into the ground's colour map: what the overlay covers darkens by its alpha and
// takes its colour; what it leaves clear stays as it was.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene3d/ShadowBake.h"

namespace {

TEST(ShadowBake, OverlayAtTwiceTheResolutionDarkensWhereItLies) {
    // Colour map 4 x 2, all (200, 100, 50); overlay 8 x 4 with its left half a half-strength black
    // shadow (premultiplied: rgb 0, alpha 128) and its right half clear.
    std::vector<uint8_t> colour(4 * 2 * 4);
    for (size_t i = 0; i < colour.size(); i += 4) {
        colour[i] = 200;
        colour[i + 1] = 100;
        colour[i + 2] = 50;
        colour[i + 3] = 255;
    }
    std::vector<uint8_t> shadows(8 * 4 * 4, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            shadows[static_cast<size_t>(y * 8 + x) * 4 + 3] = 128;
    engine::BakeShadows(colour, 4, 2, shadows, 8, 4);
    for (int y = 0; y < 2; ++y) {
        const uint8_t* shaded = &colour[static_cast<size_t>(y * 4 + 0) * 4];
        const uint8_t* clear = &colour[static_cast<size_t>(y * 4 + 3) * 4];
        EXPECT_NEAR(shaded[0], 100, 1) << "row " << y;
        EXPECT_NEAR(shaded[1], 50, 1);
        EXPECT_NEAR(shaded[2], 25, 1);
        EXPECT_EQ(shaded[3], 255) << "the ground stays opaque";
        EXPECT_EQ(clear[0], 200);
        EXPECT_EQ(clear[2], 50);
    }
}

TEST(ShadowBake, MismatchedSizesLeaveTheColourAlone) {
    std::vector<uint8_t> colour(2 * 2 * 4, 77);
    const std::vector<uint8_t> tooShort(3, 255);
    engine::BakeShadows(colour, 2, 2, tooShort, 4, 4);
    engine::BakeShadows(colour, 3, 3, std::vector<uint8_t>(4 * 4 * 4, 255), 4, 4); // colour too short
    EXPECT_EQ(colour, std::vector<uint8_t>(2 * 2 * 4, 77));
}

} // namespace
