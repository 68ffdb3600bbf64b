#include "tools/content/levels/Passability.h"
#include "tools/content/levels/Validator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

namespace gl = gamedata::level;
using content::levels::CompiledLevel;

// A flat field 0..200 at height 5 with the player going from 20 to 180.
CompiledLevel Field() {
    CompiledLevel lv;
    lv.number = 18;
    lv.land.countX = 201;
    lv.land.countZ = 2;
    lv.land.spacingX = 1;
    lv.land.spacingZ = 64;
    lv.land.heights.assign(402, 5.0f);
    lv.startX = 20;
    lv.endX = 180;
    lv.minX = 10;
    lv.maxX = 190;
    lv.startY = 10;
    return lv;
}

gl::Box Box(float x, float bottom, float height, bool platform = false) {
    gl::Box b{};
    b.x = x;
    b.y = bottom;
    b.height = height;
    b.leftReach = b.rightReach = 1;
    b.platform = platform ? 1 : 0;
    return b;
}

TEST(LevelPassability, WallsAndPlatforms) {
    const struct {
        const char* what;
        std::vector<gl::Box> boxes;
        bool reached;
    } cases[] = {
        {"open field", {}, true},
        {"wall 2 high is jumped", {Box(100, 5, 2)}, true},
        {"wall 3 high stops the player", {Box(100, 5, 3)}, false},
        {"wall 3 high with a crate before it", {Box(96, 5, 1.5f), Box(100, 5, 3)}, true},
        {"platform 6 high is walked under", {Box(100, 9, 0.4f, true), Box(102, 9, 0.4f, true)}, true},
        {"a hanging block too low to pass under", {Box(100, 6.0f, 4)}, false},
        {"a thin hanging block is jumped onto", {Box(100, 6.0f, 1)}, true},
    };
    for (const auto& c : cases) {
        CompiledLevel lv = Field();
        lv.boxes = c.boxes;
        const auto path = content::levels::FindPath(lv, lv.startX, lv.endX);
        EXPECT_EQ(path.reached, c.reached) << c.what;
        if (!c.reached) {
            EXPECT_LT(path.furthest, 100.0f) << c.what;
        }
    }
}

TEST(LevelPassability, BuildingsForbidJumping) {
    CompiledLevel lv = Field();
    lv.boxes = {Box(100, 5, 2)};
    gl::Object house{};
    house.x = 100;
    house.scale = 16;
    house.fadeNear = 1;
    lv.objects = {house};
    EXPECT_FALSE(content::levels::FindPath(lv, lv.startX, lv.endX).reached);
}

TEST(LevelValidator, ReportsAWallTooHighToJump) {
    CompiledLevel lv = Field();
    lv.boxes = {Box(100, 5, 3)};
    const auto problems = content::levels::ValidateLevel(lv, [](const std::string&) { return true; });
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                            [](const std::string& p) { return p.rfind("no way from start_x", 0) == 0; }));
}

TEST(LevelValidator, ReportsKindsFilesMusicAndCrowdedStarts) {
    CompiledLevel lv = Field();
    lv.textures = {"krzak_1.dds"};
    gl::Object near{}, far{};
    near.z = 20;
    near.kind = 1;
    far.z = 40;
    far.kind = 2; // the list has one line only
    lv.objects = {near, far};
    content::levels::BotSource bot;
    bot.x = 25; // five units from the start
    lv.bots = {bot};
    const auto problems =
        content::levels::ValidateLevel(lv, [](const std::string& f) { return f != "gfx/krzak_1.dds"; });
    const auto has = [&](const char* start) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(start) != std::string::npos; });
    };
    EXPECT_TRUE(has("kind 2, which no texture makes"));
    EXPECT_TRUE(has("missing gfx/krzak_1.dds"));
    EXPECT_TRUE(has("music must be music_level18"));
    EXPECT_TRUE(has("stands within 20 of start_x"));
}

} // namespace
