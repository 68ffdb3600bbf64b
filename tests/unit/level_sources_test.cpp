// The shipped level sources compile and pass the compiler's checks (passable, layered, within limits).
#include "game/shell/TutorialScript.h"
#include "gamedata/BaseTextures.h"
#include "gamedata/Props.h"
#include "tools/content/levels/LevelBuild.h"
#include "tools/content/levels/LevelContent.h"
#include "tools/content/levels/LevelImages.h"
#include "tools/content/levels/LevelParser.h"
#include "tools/content/levels/Validator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Level folders are written by the compiler itself; images under gfx/ must be ones the art draws.
bool Known(const std::string& path) {
    // Only the start of the path is compared, so a level folder path passes without a lookup and
    // without a check that the file exists.
    if (path.rfind("lvl/", 0) == 0) return true;
    for (const auto& p : gamedata::kProps)
        if (path == "gfx/" + std::string(p.file)) return true;
    // A pop-up image counts as known under either language's path, so a level can name the Polish
    // or the English picture.
    for (const auto& popup : gamedata::kPopupImages)
        for (const char* lang : {"pl", "eng"})
            if (path == gamedata::PopupImagePath(popup, lang)) return true;
    return false;
}

// Loads one source by number, so 3 reads level03.lvl. Parsing is checked with EXPECT because
// gtest's ASSERT macros need a function that returns void; after a failure the caller still gets
// the partly filled source.
content::levels::LevelSource ReadSource(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "/content/levels/level%02d.lvl", n);
    std::ifstream in(std::string(BLOTVALE_SOURCE_DIR) + name);
    std::stringstream text;
    text << in.rdbuf();
    content::levels::LevelSource source;
    std::string error;
    EXPECT_TRUE(content::levels::ParseLevel(text.str(), name, source, error)) << error;
    return source;
}

// How a level's bots (both waves) are made up.
struct Wave {
    // The groups overlap: a type 4 bot that stands still and leaves a pickup adds to heavy,
    // standing and drops at once. typeSum adds up the type numbers so that Mean can measure how
    // hard the mix is.
    int bots = 0, guards = 0, heavy = 0, standing = 0, drops = 0, typeSum = 0;
    // An empty wave gives 0 instead of dividing by zero, and the cast keeps the fraction: types 1
    // and 2 give 1.5.
    double Mean() const { return bots ? double(typeSum) / bots : 0; }
};

Wave Count(const content::levels::LevelSource& source) {
    Wave w;
    for (const auto& b : source.bots) {
        ++w.bots;
        w.typeSum += b.type;
        // Each comparison adds 0 or 1.
        w.guards += b.type == 1;
        w.heavy += b.type >= 4;
        w.standing += b.standStill != 0;
        w.drops += b.drop != 0;
    }
    return w;
}

// The campaign gets harder as it goes: guards first, the heavy types 4 and 5 only later and then most.
TEST(LevelSources, TheTutorialsWaitHintCoversExactlyTheCountdownStretch) {
    const content::levels::LevelSource tutorial = ReadSource(0);
    const auto hint =
        std::find_if(tutorial.popups.begin(), tutorial.popups.end(),
                     [](const content::levels::PopupSource& p) { return p.tex == "tut_final"; });
    // Has to stop the test here, because the next lines read through the iterator.
    ASSERT_NE(hint, tutorial.popups.end());
    EXPECT_FLOAT_EQ(hint->left, kCountdownLeftX);
    EXPECT_FLOAT_EQ(hint->right, kCountdownRightX);
}

TEST(LevelSources, TheWavesClimbThroughTheCampaign) {
    // Both ends of a level range are included, and a level is held to each rule whose range covers
    // it: level 3 answers to four of them. "Most" means more than half, so 5 guards among 10 bots
    // fail and 6 pass.
    const struct {
        const char* rule;
        int first, last;
        bool (*holds)(const Wave&);
    } rules[] = {
        {"type-1 guards are most of the bots", 1, 4, [](const Wave& w) { return 2 * w.guards > w.bots; }},
        {"no type 4 or 5 yet", 1, 6, [](const Wave& w) { return w.heavy == 0; }},
        {"types 4 and 5 are most of the bots", 13, 18, [](const Wave& w) { return 2 * w.heavy > w.bots; }},
        {"some bots stand guard until the player comes", 1, 18,
         [](const Wave& w) { return w.standing >= 1; }},
        {"one or two bots drop a chosen pickup", 3, 18,
         [](const Wave& w) { return w.drops >= 1 && w.drops <= 2; }},
    };
    // Sums are kept for each third instead of averaging the levels' means, so a level with many
    // bots weighs more than one with few.
    Wave thirds[3];
    for (int n = 1; n <= 18; ++n) {
        const Wave w = Count(ReadSource(n));
        EXPECT_GT(w.bots, 0) << "level " << n;
        for (const auto& r : rules)
            if (n >= r.first && n <= r.last) {
                EXPECT_TRUE(r.holds(w)) << "level " << n << ": " << r.rule;
            }
        // Integer division sorts the levels: 1 to 6 give 0, 7 to 12 give 1, 13 to 18 give 2. The
        // reference matters, since a copy would lose the sums.
        Wave& third = thirds[(n - 1) / 6];
        third.bots += w.bots;
        third.typeSum += w.typeSum;
    }
    // Only the thirds have to climb; a single level may be easier than the one before it.
    EXPECT_LT(thirds[0].Mean(), thirds[1].Mean());
    EXPECT_LT(thirds[1].Mean(), thirds[2].Mean());
}

TEST(LevelSources, EveryLevelCompilesAndPassesItsChecks) {
    std::vector<int> ctf;
    for (int n = 0; n < content::levels::kLevelCount; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "/content/levels/level%02d.lvl", n);
        std::ifstream in(std::string(BLOTVALE_SOURCE_DIR) + name);
        // An unopened stream would read as empty text and fail later with a parse error that hides
        // the real cause.
        ASSERT_TRUE(in) << name;
        std::stringstream text;
        text << in.rdbuf();
        content::levels::LevelSource source;
        content::levels::CompiledLevel level;
        std::string error;
        ASSERT_TRUE(content::levels::ParseLevel(text.str(), name, source, error)) << error;
        ASSERT_TRUE(content::levels::CompileLevel(source, level, error)) << error;
        // The number written inside the source has to agree with the number in its file name.
        EXPECT_EQ(level.number, n);
        const auto problems = content::levels::ValidateLevel(level, Known);
        // front() is safe to write here because gtest evaluates the streamed message only when the
        // expectation fails, which means the list is not empty.
        EXPECT_TRUE(problems.empty()) << name << ": " << problems.front();
        if (level.ctf) ctf.push_back(n);
    }
    EXPECT_GE(ctf.size(), 2u);
}

// The ground's detail tile shades the colour map around mid grey (twice its value multiplies it), and it
// repeats many times across the ground: no brightness shift, and no seam where it meets its next copy.
TEST(LevelSources, DetailTilesRepeatWithoutASeamAroundMidGrey) {
    for (int n : {1, 3, 9}) { // grass, dry ground, snow
        content::levels::CompiledLevel level;
        std::string error;
        ASSERT_TRUE(content::levels::CompileLevel(ReadSource(n), level, error)) << error;
        const content::levels::Pixels tile = content::levels::PaintDetail(level);
        // The sampler below wraps x and y by the same size, so the tile has to be square.
        ASSERT_EQ(tile.width, tile.height);
        const int size = tile.width;
        const auto grey = [&](int x, int y) {
            // Takes the first of a pixel's four bytes as its grey. The remainder wraps the
            // coordinates, so x equal to size reads column 0, just as the next copy of the tile
            // would.
            return double(tile.rgba[(std::size_t(y % size) * size + std::size_t(x % size)) * 4]) / 255;
        };
        double sum = 0, inside = 0, seam = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                sum += grey(x, y);
        // Both sums add the same number of neighbour differences, one column pair and one row pair
        // for each i, so they can be compared directly. inside steps from 100 to 101, seam from
        // the last row or column to the first.
        for (int i = 0; i < size; ++i) {
            inside += std::abs(grey(100, i) - grey(101, i)) + std::abs(grey(i, 100) - grey(i, 101));
            seam += std::abs(grey(size - 1, i) - grey(size, i)) + std::abs(grey(i, size - 1) - grey(i, size));
        }
        // The mean may lie between 0.48 and 0.52, about 122 to 133 as a byte.
        EXPECT_NEAR(sum / (double(size) * size), 0.5, 0.02) << "level " << n;
        // A flat tile would have the right mean and no seam, so some variation is demanded as
        // well.
        EXPECT_GT(inside, 0) << "level " << n;
        EXPECT_LT(seam, 1.5 * inside) << "level " << n;
    }
}

} // namespace
