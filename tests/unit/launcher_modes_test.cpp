/*
 * Checks how the launcher builds its list of resolutions. CollectDisplayModes gathers modes
 * through a callback by index, OfferedModes reduces them to labelled sizes, AddSavedSize puts a
 * size from the settings into that list, and PreselectedMode returns the row to select. Each step
 * is tested alone with made-up modes, so the results do not depend on the monitor of the machine.
 */
#include "launcher/DisplayModes.h"
#include "launcher/ModeChoices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using launcher::DisplayMode;
using launcher::ModeChoice;

// The fields are width, height, colour depth and refresh rate. The mode list below has this size
// at 75 Hz only, so the desktop must be recognised by its size, not by the whole mode.
constexpr DisplayMode kDesktop{1280, 1024, 32, 60};

// Label and size are joined into one string, so a row whose label disagrees with its numbers fails
// the comparison.
std::vector<std::string> Labels(const std::vector<ModeChoice>& choices) {
    std::vector<std::string> labels;
    for (const ModeChoice& c : choices)
        labels.push_back(c.label + " = " + std::to_string(c.width) + "x" + std::to_string(c.height));
    return labels;
}

// Every shape, each size once whatever its depth and refresh rate; the desktop's size first and marked,
// then the rest from the largest down.
TEST(LauncherModesTest, OffersEverySizeOnceWithTheDesktopFirst) {
    // Ten modes shrink to six rows: 1920x1080 counts once, and 0x768 and 100x100 are dropped. For
    // equal widths the height decides, so 1280x800 stands before 1280x720.
    const std::vector<DisplayMode> modes = {
        {1024, 768, 32, 60},   {2560, 1080, 32, 60},                       // 21:9
        {1920, 1080, 32, 144}, {1920, 1080, 32, 60}, {1920, 1080, 16, 60}, // 16:9, three times
        {1280, 1024, 32, 75},  {1280, 720, 32, 60},  {1280, 800, 24, 60},
        {0, 768, 32, 60},      {100, 100, 32, 60}, // smaller than any window the game opens
    };
    EXPECT_EQ(Labels(launcher::OfferedModes(modes, kDesktop)),
              (std::vector<std::string>{"1280 x 1024 (desktop) = 1280x1024", "2560 x 1080 = 2560x1080",
                                        "1920 x 1080 = 1920x1080", "1280 x 800 = 1280x800",
                                        "1280 x 720 = 1280x720", "1024 x 768 = 1024x768"}));
}

TEST(LauncherModesTest, WithoutModesTheDesktopElseTheGamesWindow) {
    EXPECT_EQ(Labels(launcher::OfferedModes({}, kDesktop)),
              (std::vector<std::string>{"1280 x 1024 (desktop) = 1280x1024"}));
    // An empty DisplayMode has no size and means that the desktop is unknown. With no modes
    // either, 800x600 keeps the list from being empty.
    EXPECT_EQ(Labels(launcher::OfferedModes({}, {})), (std::vector<std::string>{"800 x 600 = 800x600"}));
    // A desktop the window system does not tell: the modes alone.
    EXPECT_EQ(Labels(launcher::OfferedModes({{1024, 768, 32, 60}}, {})),
              (std::vector<std::string>{"1024 x 768 = 1024x768"}));
}

TEST(LauncherModesTest, ASavedSizeNotListedJoinsAfterTheDesktop) {
    const std::vector<ModeChoice> offered = launcher::OfferedModes({{1024, 768, 32, 60}}, kDesktop);
    struct Case {
        int width, height;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {1100, 700, {"1280 x 1024 (desktop) = 1280x1024", "1100 x 700 = 1100x700", "1024 x 768 = 1024x768"}},
        {1024, 768, {"1280 x 1024 (desktop) = 1280x1024", "1024 x 768 = 1024x768"}}, // listed already
        {0, 0, {"1280 x 1024 (desktop) = 1280x1024", "1024 x 768 = 1024x768"}},      // nothing saved
    };
    for (const Case& c : cases) {
        // AddSavedSize changes the list it is given, so each case works on its own copy.
        std::vector<ModeChoice> choices = offered;
        launcher::AddSavedSize(choices, c.width, c.height);
        EXPECT_EQ(Labels(choices), c.labels) << c.width << "x" << c.height;
    }
}

TEST(LauncherModesTest, RefreshRateOneEndsTheList) {
    // The entry with rate 1 is dropped together with what follows it: 1600x1200 has an ordinary
    // rate and still must not be collected.
    const std::vector<DisplayMode> reported = {
        {800, 600, 32, 60}, {1024, 768, 32, 60}, {1280, 1024, 32, 1}, {1600, 1200, 32, 60}};
    const std::vector<DisplayMode> collected =
        launcher::CollectDisplayModes([&](int i) -> std::optional<DisplayMode> {
            // An empty optional is the ordinary end of the list, which a caller counting upwards
            // needs in order to stop.
            if (i >= static_cast<int>(reported.size())) return std::nullopt;
            return reported[static_cast<size_t>(i)];
        });
    // ASSERT stops the test here, as the next line would read past the end of a shorter vector.
    ASSERT_EQ(collected.size(), 2u);
    EXPECT_EQ(collected[1].width, 1024);
}

TEST(LauncherModesTest, PreselectsTheSavedSizeElseTheDesktopSize) {
    // The labels only tell the rows apart. 1280x1024 stands in rows 1 and 3 to show that the last
    // match wins.
    const std::vector<ModeChoice> choices = {
        {800, 600, "a"}, {1280, 1024, "b"}, {1024, 768, "c"}, {1280, 1024, "d"}};
    struct Case {
        int savedWidth, savedHeight, selected;
    };
    // Only 0x0 counts as nothing saved and looks for the desktop's size, which ends in row 3.
    // 1024x0 is looked up as it stands, matches no row and falls back to row 0, as 1600x1200 does.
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
