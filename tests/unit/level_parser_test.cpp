#include "tools/content/levels/LevelBuild.h"
#include "tools/content/levels/LevelParser.h"
#include "tools/content/levels/PropLookup.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using content::levels::LevelSource;

TEST(LevelParser, ReadsEveryKindOfStatement) {
    LevelSource lv;
    std::string error;
    ASSERT_TRUE(
        content::levels::ParseLevel("level 3  # forest\n"
                                    "mood dusk\nset end_x 400\nground 0 5 100 8\n"
                                    "prop krzak_1.dds 50 30 1.5 detail=2 flip\n"
                                    "scatter grass 0 100 2 18 23 1 2\n"
                                    "solid skrzynia.dds 60\nplatform 80 6 9 material=2\n"
                                    "bot 70 4 p=1\nbot2 90 5\npickup 75 station\npopup 10 20 tut_move\n",
                                    "t.lvl", lv, error))
        << error;
    EXPECT_EQ(lv.number, 3);
    EXPECT_EQ(lv.mood, "dusk");
    ASSERT_EQ(lv.ground.size(), 2u);
    ASSERT_EQ(lv.props.size(), 2u); // the crate's image comes with its box
    EXPECT_TRUE(lv.props[0].flip);
    EXPECT_EQ(lv.props[0].detail, 2);
    ASSERT_EQ(lv.boxes.size(), 2u);
    EXPECT_TRUE(lv.boxes[1].platform);
    EXPECT_FLOAT_EQ(lv.boxes[1].y + lv.boxes[1].height, 9.0f);
    ASSERT_EQ(lv.bots.size(), 2u);
    EXPECT_TRUE(lv.bots[1].secondWave);
    EXPECT_EQ(lv.pickups.at(0).kind, 10);
    EXPECT_EQ(lv.popups.at(0).tex, "tut_move");
}

TEST(LevelParser, RefusesWhatItCannotRead) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"level 1\nwobble 3\n", "t.lvl:2: unknown statement wobble"},
        {"level 1\nbot x 1\n", "t.lvl:2: not a number: x"},
        {"level 1\nbot 5 1 q=1\n", "t.lvl:2: unknown option q"},
        {"level 1\nprop nothing.dds 1 30 1\n", "t.lvl:2: unknown prop image nothing.dds"},
        {"level 1\npopup 1 2 ../../etc/passwd\n",
         "t.lvl:2: pop-up name leaves the game folder: ../../etc/passwd"},
        {"level 1\npickup 5 cake\n", "t.lvl:2: unknown pickup cake"},
        {"mood day\n", "t.lvl: no level number"},
    };
    for (const auto& c : cases) {
        LevelSource lv;
        std::string error;
        EXPECT_FALSE(content::levels::ParseLevel(c.text, "t.lvl", lv, error));
        EXPECT_EQ(error, c.message);
    }
}

TEST(LevelCompile, LayersTheTableAndNamesItsOwnMusic) {
    LevelSource src;
    std::string error;
    ASSERT_TRUE(content::levels::ParseLevel("level 2\nset start_x 20\nset end_x 200\nground 0 4\n"
                                            "grass 30 20 2\ntree 40 60 12\nbuilding dom_1.dds 50\n",
                                            "t.lvl", src, error));
    content::levels::CompiledLevel lv;
    ASSERT_TRUE(content::levels::CompileLevel(src, lv, error)) << error;
    EXPECT_EQ(lv.Info("music"), "music_level2");
    EXPECT_EQ(lv.textures, (std::vector<std::string>{"dom_1.dds", "flagakoncowa.dds"}));
    ASSERT_EQ(lv.objects.size(), 4u);
    for (std::size_t i = 1; i < lv.objects.size(); ++i)
        EXPECT_LE(lv.objects[i - 1].z, lv.objects[i].z);
    EXPECT_STREQ(lv.objects.front().name, "grass");
    EXPECT_EQ(lv.objects.front().kind / 10, 16); // one of the grass kinds 161..163
    // Copied out first: the record is packed, and its fadeNear is no aligned int to bind a reference to.
    const int32_t fadeNear = lv.objects[1].fadeNear;
    EXPECT_EQ(fadeNear, 1); // the building, in front of the soldiers
}

} // namespace

namespace {

TEST(LevelCompile, PlatformsWearTheirLook) {
    content::levels::LevelSource src;
    std::string error;
    ASSERT_TRUE(
        content::levels::ParseLevel("level 4\nset start_x 20\nset end_x 200\nground 0 2\n"
                                    "grass 30 20 2\ngrass 30 40 2\n"
                                    "platform 100 12 6 rail=plot.dds\nplatform 150 4 4.4 look=skrzynia.dds\n",
                                    "t.lvl", src, error));
    content::levels::CompiledLevel lv;
    ASSERT_TRUE(content::levels::CompileLevel(src, lv, error)) << error;
    std::size_t railings = 0, decks = 0, piles = 0, crates = 0;
    for (const auto& o : lv.objects) {
        const std::string name = o.name;
        // Objects are placed by their centre: the bottom edge is half the billboard's height lower.
        const auto* prop = content::levels::FindProp(name);
        const float bottom = prop ? o.y - 0.5f * prop->height * o.scale : o.y;
        railings += name == "plot.dds" && std::abs(bottom - 6.0f) < 1e-4f;
        // The deck's boards, where the soles rest, lie 0.77 of its picture above its bottom edge.
        decks += name == "pomost.dds" && std::abs(bottom + 0.77f * prop->height * o.scale - 6.0f) < 1e-3f;
        piles += name == "pal.dds" && std::abs(bottom - 1.7f) < 1e-4f;
        crates += name == "skrzynia.dds";
    }
    EXPECT_EQ(railings, 2u); // 12 wide: two 6-wide fence sections standing on the deck
    EXPECT_EQ(decks, 3u);    // a bridge: three 4-wide plank decks along the top
    EXPECT_EQ(piles, 3u);    // piles from under the deck into the ground at both ends and the second joint
    EXPECT_EQ(crates, 9u);   // 4 wide: three columns of crates, stacked from the top at 4.4 into the ground
    EXPECT_EQ(lv.boxes.size(), 4u); // 12 wide cut into three pieces of 4, plus one
}

} // namespace
