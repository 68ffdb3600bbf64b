#include "game/shell/Display.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DisplayTest, FieldOfViewByScreenRatio) {
    struct Case {
        int w, h;
        float fov;
        const char* log;
    };
    const Case cases[] = {
        {1280, 1024, 40.0f, "screen ratio 5/4"},
        {1024, 768, 37.84f, "screen ratio 4/3"},
        {800, 600, 37.84f, "screen ratio 4/3"},
        {1680, 1050, 31.77f, "screen ratio 16/10"},
        {1920, 1080, 40.0f, nullptr},
        {0, 0, 40.0f, nullptr},
    };
    for (const Case& k : cases) {
        const ScreenRatio r = ChooseScreenRatio(k.w, k.h);
        EXPECT_FLOAT_EQ(r.fov, k.fov) << k.w << "x" << k.h;
        EXPECT_EQ(r.logLine ? std::string(r.logLine) : "", k.log ? std::string(k.log) : "");
    }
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
