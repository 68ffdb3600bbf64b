/*
 * Checks the display choices that follow from plain numbers: field of view and log line from the
 * screen size, layout scale from the same size, and effects from a detail preset. Every function
 * is called directly with values, so no window or renderer is needed.
 */
#include "game/shell/Display.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every shape sees the level at the same height; the log names the shapes players meet.
TEST(DisplayTest, FieldOfViewByScreenRatio) {
    struct Case {
        int w, h;
        const char* log;
    };
    // Wide screens are matched by nearness: 2560 / 1080 is 2.370 and 3440 / 1440 is 2.389, yet
    // both are logged as 21/9.
    const Case cases[] = {
        {1280, 1024, "screen ratio 5/4"},
        {1024, 768, "screen ratio 4/3"},
        {800, 600, "screen ratio 4/3"},
        {1680, 1050, "screen ratio 16/10"},
        {1280, 800, "screen ratio 16/10"},
        {1920, 1080, "screen ratio 16/9"},
        {1280, 720, "screen ratio 16/9"},
        {2560, 1080, "screen ratio 21/9"},
        {3440, 1440, "screen ratio 21/9"},
        {1000, 1000, nullptr},
        {0, 0, nullptr},
    };
    for (const Case& k : cases) {
        const ScreenRatio r = ChooseScreenRatio(k.w, k.h);
        EXPECT_FLOAT_EQ(r.fov, 40.0f) << k.w << "x" << k.h;
        // A null log line becomes an empty string first, since std::string cannot be built from
        // null.
        EXPECT_EQ(r.logLine ? std::string(r.logLine) : "", k.log ? std::string(k.log) : "");
    }
}

// The reference screen fits whole, at one scale: the limiting side sets it.
TEST(DisplayTest, LayoutScaleFitsTheReferenceScreen) {
    struct Case {
        int w, h;
        float scale;
    };
    // The scale is the larger of 1280 / w and 1024 / h. For 800 x 600 that is 1.6 against 1.707,
    // so height decides; for 640 x 1024 it is 2 against 1, so width does. A zero size gives 1.
    const Case cases[] = {{1280, 1024, 1.0f},
                          {2560, 2048, 0.5f},
                          {800, 600, 1024.0f / 600},
                          {1280, 720, 1024.0f / 720},
                          {2560, 1080, 1024.0f / 1080},
                          {640, 1024, 2.0f},
                          {0, 600, 1.0f}};
    for (const Case& k : cases)
        EXPECT_FLOAT_EQ(LayoutScaleFor(k.w, k.h), k.scale) << k.w << "x" << k.h;
}

TEST(DisplayTest, DetailPresetsOverridePostProcessing) {
    EXPECT_EQ(DetailPresetFor(1).postProcessing, 0);
    EXPECT_EQ(DetailPresetFor(2).postProcessing, 1);
    EXPECT_TRUE(DetailPresetFor(2).reducedDetail);
    EXPECT_EQ(DetailPresetFor(3).objectDetail, 4);
    EXPECT_FALSE(DetailPresetFor(3).reducedDetail);
    EXPECT_FALSE(DetailPresetFor(0).known);
    EXPECT_FALSE(DetailPresetFor(4).known);
}

} // namespace
