/*
 * Checks the path finder and the level validator on small levels built in memory. Field makes a
 * level with nothing in the way, and a test adds the boxes, objects, water or bots it is about,
 * then calls FindPath or ValidateLevel. The field is not free of problems itself, so the validator
 * tests look for particular words in the returned messages instead of expecting an empty list. The
 * callback given to ValidateLevel answers whether a file exists; most tests accept any name.
 */
#include "tools/content/levels/Passability.h"
#include "tools/content/levels/Validator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

namespace gl = gamedata::level;
using content::levels::CompiledLevel;

// A flat field 0..200 at height 5 with the player going from 20 to 180.
CompiledLevel Field() {
    CompiledLevel lv;
    lv.number = 18;
    // 201 columns one unit apart cover x 0 to 200, and two rows of them make the 402 heights
    // filled in below.
    lv.land.countX = 201;
    lv.land.countZ = 2;
    lv.land.spacingX = 1;
    lv.land.spacingZ = 64;
    lv.land.heights.assign(402, 5.0f);
    lv.startX = 20;
    lv.endX = 180;
    lv.minX = 10;
    lv.maxX = 190;
    // The soldier begins above the ground here, which the start_y check reports; the test of that
    // check sets its own height.
    lv.startY = 10;
    return lv;
}

// Spans one unit to each side of x, so Box(100, 5, 2) fills x 99 to 101 from the ground at 5 up to
// 7. The fields not set here stay zero.
gl::Box Box(float x, float bottom, float height, bool platform = false) {
    gl::Box b{};
    b.x = x;
    b.y = bottom;
    b.height = height;
    b.leftReach = b.rightReach = 1;
    b.platform = platform ? 1 : 0;
    return b;
}

// Each case brackets a limit of the player's movement. A rise of 2 is jumped and 3 is not, yet a
// crate with its top at 6.5 leaves just 1.5 to climb to the wall's top at 8. A block whose bottom
// is 1 above the ground cannot be passed under: with its top at 10 it blocks the way, with its top
// at 7 it is mounted like the wall 2 high.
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
            // A failed search must also have stopped before the obstacle's middle at 100, so it
            // did not fail for some reason beyond it.
            EXPECT_LT(path.furthest, 100.0f) << c.what;
        }
    }
}

// Uses the same wall 2 high that the table above shows being jumped, so the house standing over it
// is what closes the way. fadeNear set to 1 marks the object as a building.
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
    // Compares just the start of the message, leaving the coordinates after it free to change.
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                            [](const std::string& p) { return p.rfind("no way from start_x", 0) == 0; }));
}

TEST(LevelValidator, BotsStandFreeAndOnGround) {
    constexpr float feet = content::levels::kFeet;
    // The wall spans 99 to 101 and its margin ends somewhere between 101.3 and 101.6. kFeet is the
    // distance from a bot's position down to its soles, so 7 + feet puts the soles on top of a box
    // reaching from 5 to 7. Water is a world height: 6 covers the ground at 5 by one unit, while 4
    // lies below it and does no harm.
    const struct {
        const char* what;
        std::vector<gl::Box> boxes;
        float water; // 0: dry; else the water height over the ground at 5
        float x, y;  // y 0: on the ground or the box under x
        int drop;
        const char* problem; // nullptr: the bot is fine
    } cases[] = {
        {"open field", {}, 0, 100, 0, 0, nullptr},
        {"inside a wall", {Box(100, 5, 3)}, 0, 100, 0, 0, "inside a solid box"},
        {"inside the wall's margin", {Box(100, 5, 3)}, 0, 101.3f, 0, 0, "inside a solid box"},
        {"just beside the margin", {Box(100, 5, 3)}, 0, 101.6f, 0, 0, nullptr},
        {"under a block hanging over the head", {Box(100, 9, 1)}, 0, 100, 0, 0, nullptr},
        {"head inside a hanging block", {Box(100, 7.5f, 1)}, 0, 100, 0, 0, "inside a solid box"},
        {"given a height inside a block", {Box(100, 20, 3)}, 0, 100, 21 + feet, 0, "inside a solid box"},
        {"standing on a box", {Box(100, 5, 2)}, 0, 100, 7 + feet, 0, nullptr},
        {"a platform is no wall", {Box(100, 5, 0.4f, true)}, 0, 100, 0, 0, nullptr},
        {"over water", {}, 6, 100, 0, 0, "drop into the water"},
        {"given a height over water", {}, 6, 100, 12, 0, "drop into the water"},
        {"on a box in the water", {Box(100, 5, 2)}, 6, 100, 7 + feet, 0, nullptr},
        {"on a platform over the water", {Box(100, 8, 0.4f, true)}, 6, 100, 8.4f + feet, 0, nullptr},
        {"ground above the water", {}, 4, 100, 0, 0, nullptr},
        {"drops a life", {}, 0, 100, 0, 2, nullptr},
        {"drops a station", {}, 0, 100, 0, 10, "cannot leave"},
        {"drops an unknown kind", {}, 0, 100, 0, 9, "cannot leave"},
    };
    for (const auto& c : cases) {
        CompiledLevel lv = Field();
        lv.boxes = c.boxes;
        // A height of 0 in the table doubles as the sign for no water.
        lv.water = c.water != 0;
        lv.waterHeight = c.water;
        content::levels::BotSource bot;
        bot.x = c.x;
        bot.y = c.y;
        bot.drop = c.drop;
        // The validator names a bot by its source line, so this number lets the filter below pick
        // out the messages about this bot from those about the bare field.
        bot.line = 7;
        lv.bots = {bot};
        const auto problems = content::levels::ValidateLevel(lv, [](const std::string&) { return true; });
        std::vector<std::string> about;
        std::copy_if(problems.begin(), problems.end(), std::back_inserter(about),
                     [](const std::string& p) { return p.rfind("bot at line 7 ", 0) == 0; });
        if (!c.problem) {
            EXPECT_TRUE(about.empty()) << c.what << ": " << about.front();
        } else {
            // Exactly one message is wanted: a bot at fault is reported once and for one reason.
            // It also has to stop here, since front() is read next.
            ASSERT_EQ(about.size(), 1u) << c.what;
            EXPECT_NE(about.front().find(c.problem), std::string::npos) << c.what << ": " << about.front();
        }
    }
}

TEST(LevelValidator, ReportsKindsFilesMusicAndCrowdedStarts) {
    CompiledLevel lv = Field();
    // The list gives bare file names and the validator asks for them under gfx/, which is why the
    // callback below refuses the longer name.
    lv.textures = {"krzak_1.dds"};
    gl::Object near{}, far{};
    near.z = 20;
    near.kind = 1;
    far.z = 40;
    // Kinds count the lines of the texture list from 1, so with one texture kind 1 is good and
    // kind 2 points past the end.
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

// Problems whose text contains `part`.
size_t CountProblems(const CompiledLevel& lv, const char* part) {
    // Accepts any file, so missing images do not add messages.
    const auto problems = content::levels::ValidateLevel(lv, [](const std::string&) { return true; });
    return size_t(std::count_if(problems.begin(), problems.end(),
                                [&](const std::string& p) { return p.find(part) != std::string::npos; }));
}

TEST(LevelValidator, TheSoldierStartsStanding) {
    constexpr float feet = content::levels::kFeet;
    // The soles must rest on whatever lies under x 20. On the bare field that is 5 + feet; with a
    // box up to 7 it is 7 + feet, and the height that was right before now lies inside the box.
    const struct {
        float startY;
        std::vector<gl::Box> boxes;
        bool standing;
    } cases[] = {
        {5 + feet, {}, true},
        {9, {}, false}, // drops 2.5 when the level begins
        {7 + feet, {Box(20, 5, 2)}, true},
        {5 + feet, {Box(20, 5, 2)}, false}, // inside the crate under him
    };
    for (const auto& c : cases) {
        CompiledLevel lv = Field();
        lv.startY = c.startY;
        lv.boxes = c.boxes;
        EXPECT_EQ(CountProblems(lv, "start_y"), c.standing ? 0u : 1u) << c.startY;
    }
}

TEST(LevelValidator, BuildingsAreDrawnAsWideAsTheyFade) {
    // For an object that fades as a building, the width of its picture has to agree with its
    // scale. The first two pairs agree; the last is an image whose width does not fit the scale
    // given.
    const struct {
        const char* image;
        float scale;
        bool agree;
    } cases[] = {{"dom_1.dds", 10, true}, {"bunkier.dds", 4, true}, {"krzak_1.dds", 1, false}};
    for (const auto& c : cases) {
        CompiledLevel lv = Field();
        lv.textures = {c.image};
        gl::Object house{};
        house.x = 100;
        house.z = 23.6f;
        // Points at the single texture listed above, which is how the validator finds the picture
        // to measure.
        house.kind = 1;
        house.scale = c.scale;
        house.fadeNear = 1;
        lv.objects = {house};
        EXPECT_EQ(CountProblems(lv, "fades over"), c.agree ? 0u : 1u) << c.image;
    }
}

TEST(LevelValidator, TheWayCrossesWaterOnADeckOrAFord) {
    // Its top is 7, one above the water at 6, and a reach of 81 covers x 19 to 181, a unit more
    // than the way at each end.
    gl::Box deck = Box(100, 6.6f, 0.4f, true); // the whole way from 20 to 180
    deck.leftReach = deck.rightReach = 81;
    // A ford is given as its start, its end and its source line. Water at 6 is one deep and may be
    // waded where a ford is marked; at 7 it is two deep and the ford itself is reported. The half
    // ford ends at 100, so the uncovered stretch has to begin there.
    const struct {
        const char* what;
        float water; // over the ground at 5
        std::vector<gl::Box> boxes;
        std::vector<content::levels::FordSource> fords;
        const char* problem; // nullptr: fine
    } cases[] = {
        {"dry", 4, {}, {}, nullptr},
        {"wading with no ford", 6, {}, {}, "under the water from x 20.0 to 180.0"},
        {"on a deck", 6, {deck}, {}, nullptr},
        {"a marked ford", 6, {}, {{10, 190, 3}}, nullptr},
        {"a ford half way", 6, {}, {{10, 100, 3}}, "under the water from x 100."},
        {"a ford too deep", 7, {}, {{10, 190, 3}}, "ford at line 3 is deeper"},
    };
    for (const auto& c : cases) {
        CompiledLevel lv = Field();
        // Set even for the dry case, which shows that water below the ground is harmless by its
        // height and not because the flag is off.
        lv.water = true;
        lv.waterHeight = c.water;
        lv.boxes = c.boxes;
        lv.fords = c.fords;
        // Adding both kinds of message shows that a ford too deep is not also reported as wading
        // without a ford.
        const size_t wet = CountProblems(lv, "under the water") + CountProblems(lv, "is deeper");
        if (!c.problem) {
            EXPECT_EQ(wet, 0u) << c.what;
        } else {
            EXPECT_EQ(wet, 1u) << c.what;
            EXPECT_EQ(CountProblems(lv, c.problem), 1u) << c.what;
        }
    }
}

} // namespace
