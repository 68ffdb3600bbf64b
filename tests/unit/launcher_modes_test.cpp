#include "launcher/DisplayModes.h"
#include "launcher/ModeChoices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using launcher::DisplayMode;
using launcher::ModeChoice;

constexpr DisplayMode kDesktop{1280, 1024, 32, 60};
const std::string kDesktopFallback = "1280 x 1024 32 bit (f)";

struct ModeCase {
    DisplayMode mode;
    std::string offeredAs; // the fallback when the mode itself is not offered
};

TEST(LauncherModesTest, OffersGameShapedModesAt32BitsAndTheDesktopRefreshRate) {
    const ModeCase cases[] = {
        {{1920, 1080, 32, 60}, kDesktopFallback}, // 16:9
        {{1280, 720, 32, 60}, kDesktopFallback},  // 16:9
        {{1280, 800, 32, 60}, "1280 x 800 32 bit 60 Hz"},
        {{1400, 1050, 32, 60}, "1400 x 1050 32 bit 60 Hz"},
        {{1280, 1024, 32, 60}, "1280 x 1024 32 bit 60 Hz"},
        {{1024, 768, 32, 60}, "1024 x 768 32 bit 60 Hz"},
        {{1024, 768, 32, 75}, kDesktopFallback}, // another refresh rate
        {{1024, 768, 16, 60}, kDesktopFallback}, // another depth
        {{1024, 768, 24, 60}, kDesktopFallback},
        {{0, 768, 32, 60}, kDesktopFallback},
        {{1024, 0, 32, 60}, kDesktopFallback},
    };
    for (const ModeCase& c : cases) {
        const std::vector<ModeChoice> offered = launcher::OfferedModes({c.mode}, kDesktop);
        ASSERT_EQ(offered.size(), 1u);
        EXPECT_EQ(offered[0].label, c.offeredAs) << c.mode.width << "x" << c.mode.height;
    }
}

TEST(LauncherModesTest, KeepsTheListedOrderAndTheSizesOfEachChoice) {
    const std::vector<DisplayMode> modes = {
        {1600, 1200, 32, 60}, {1920, 1080, 32, 60}, {800, 600, 32, 60}, {1280, 800, 32, 60}};
    const std::vector<ModeChoice> offered = launcher::OfferedModes(modes, kDesktop);
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0].width, 1600);
    EXPECT_EQ(offered[1].height, 600);
    EXPECT_EQ(offered[2].label, "1280 x 800 32 bit 60 Hz");
}

TEST(LauncherModesTest, NoModesOfferTheDesktopSize) {
    const std::vector<ModeChoice> offered = launcher::OfferedModes({}, kDesktop);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].width, 1280);
    EXPECT_EQ(offered[0].height, 1024);
    EXPECT_EQ(offered[0].label, kDesktopFallback);
}

TEST(LauncherModesTest, RefreshRateOneEndsTheList) {
    const std::vector<DisplayMode> reported = {
        {800, 600, 32, 60}, {1024, 768, 32, 60}, {1280, 1024, 32, 1}, {1600, 1200, 32, 60}};
    const std::vector<DisplayMode> collected =
        launcher::CollectDisplayModes([&](int i) -> std::optional<DisplayMode> {
            if (i >= static_cast<int>(reported.size())) return std::nullopt;
            return reported[static_cast<size_t>(i)];
        });
    ASSERT_EQ(collected.size(), 2u);
    EXPECT_EQ(collected[1].width, 1024);
}

TEST(LauncherModesTest, PreselectsTheSavedSizeElseTheDesktopSize) {
    const std::vector<ModeChoice> choices = {
        {800, 600, "a"}, {1280, 1024, "b"}, {1024, 768, "c"}, {1280, 1024, "d"}};
    struct Case {
        int savedWidth, savedHeight, selected;
    };
    const Case cases[] = {
        {1024, 768, 2},  {1280, 1024, 3}, // the last of equal sizes
        {1600, 1200, 0},                  // not offered
        {0, 0, 3},                        // nothing saved: the desktop's size
        {1024, 0, 0},                     // half a size is still a saved one
    };
    for (const Case& c : cases)
        EXPECT_EQ(launcher::PreselectedMode(choices, c.savedWidth, c.savedHeight, kDesktop), c.selected)
            << c.savedWidth << "x" << c.savedHeight;
}

} // namespace
