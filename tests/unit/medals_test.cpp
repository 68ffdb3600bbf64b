/*
 * Follows medals from the rule that earns them to the file that keeps them. The first tests call
 * the pure functions that judge a run, merge it with the best so far and pick out what is new. The
 * next ones format and parse the medal book as plain text, with damaged input too. The last group
 * works through the global game state and a profiles folder on disk, where a finished run is
 * awarded, written, loaded again and forgotten.
 */
#include "TestGameDir.h"
#include "game/medals/MedalTable.h"
#include "game/medals/Medals.h"
#include "game/medals/MedalsFile.h"
#include "game/messages/Say.h"
#include "game/profiles/ProfilesLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Short names keep the tables readable. A triple lists the medals for time, accuracy and damage,
// in that order.
constexpr Medal N = Medal::None, S = Medal::Silver, G = Medal::Gold;
// Time and damage are upper limits and accuracy is a lower one, all with the bar itself included:
// 40000 ms still earns gold and 40001 earns silver.
constexpr MedalThresholds kBars{.silverMs = 60000,
                                .goldMs = 40000,
                                .silverAccuracy = 50,
                                .goldAccuracy = 75,
                                .silverDamage = 3,
                                .goldDamage = 1};

// A run lists its time, balls fired, hits and damage. Accuracy is a whole percentage: 3 hits of 4
// give exactly 75 and gold, 1 of 3 gives 33 and nothing. The unfinished run would be gold in all
// three, so it shows that finishing comes first.
TEST(MedalRule, RunAgainstTheBars) {
    struct Case {
        const char* what;
        RunStats run;
        bool finished;
        LevelMedals want;
    };
    const Case cases[] = {
        {"unfinished earns nothing", {10000, 4, 4, 0}, false, {false, {N, N, N}}},
        {"exactly at gold", {40000, 4, 3, 1}, true, {true, {G, G, G}}},
        {"just past gold", {40001, 100, 74, 2}, true, {true, {S, S, S}}},
        {"exactly at silver", {60000, 100, 50, 3}, true, {true, {S, S, S}}},
        {"just past silver: bronze only", {60001, 100, 49, 4}, true, {true, {N, N, N}}},
        {"no ball fired: no accuracy medal", {30000, 0, 0, 0}, true, {true, {G, N, G}}},
        {"a third rounds down to 33 %", {30000, 3, 1, 0}, true, {true, {G, N, G}}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(MedalsForRun(k.run, k.finished, kBars), k.want) << k.what;
}

// The best is taken medal by medal, not run by run: G S N merged with S G S gives G G S. Of that
// just the last two are new, and the win flag is not, because the level had been won before.
TEST(MedalRule, BestEverIsKeptAndOnlyUpgradesAreNew) {
    struct Case {
        const char* what;
        LevelMedals kept, run, best, fresh;
    };
    const Case cases[] = {
        {"first win", {}, {true, {S, N, G}}, {true, {S, N, G}}, {true, {S, N, G}}},
        {"worse run", {true, {G, S, G}}, {true, {S, N, N}}, {true, {G, S, G}}, {false, {N, N, N}}},
        {"mixed run", {true, {G, S, N}}, {true, {S, G, S}}, {true, {G, G, S}}, {false, {N, G, S}}},
    };
    for (const Case& k : cases) {
        const LevelMedals best = BetterMedals(k.kept, k.run);
        EXPECT_EQ(best, k.best) << k.what;
        EXPECT_EQ(NewMedals(k.kept, best), k.fresh) << k.what;
    }
}

TEST(MedalTable, EveryLevelHasBarsWithGoldHarderThanSilver) {
    for (int32_t level = 0; level < kMedalLevels; ++level) {
        const MedalThresholds* b = MedalThresholdsFor(level);
        // Stops the test before the null pointer would be read.
        ASSERT_NE(b, nullptr) << level;
        EXPECT_LT(b->goldMs, b->silverMs) << level;
        EXPECT_GT(b->goldAccuracy, b->silverAccuracy) << level;
        EXPECT_LE(b->goldAccuracy, 100) << level;
        EXPECT_LT(b->goldDamage, b->silverDamage) << level;
    }
    // Levels outside the table on either side give null, so callers have to check before using the
    // bars.
    EXPECT_EQ(MedalThresholdsFor(-1), nullptr);
    EXPECT_EQ(MedalThresholdsFor(kMedalLevels), nullptr);
}

TEST(MedalsFile, WrittenBookReadsBackTheSame) {
    MedalBook book;
    // A win without medals has to survive the round trip too, as it differs from a level not won.
    book.levels[0][0] = {true, {N, N, N}};
    book.levels[3][18] = {true, {G, S, N}};
    book.levels[2][7] = {true, {S, G, G}};
    const MedalsReading r = ParseMedals(FormatMedals(book));
    EXPECT_EQ(r.book, book);
    EXPECT_EQ(r.badLines, 0);
    EXPECT_FALSE(r.badVersion);
}

// After the version line, a line holds profile, level, won and three medals, where 0 is none, 1
// silver and 2 gold. A bad line is counted and skipped while later ones are still read. Blank
// lines count towards the line number, hence 3 for the trailing words. Unknown profiles and levels
// are passed over without counting as damage, and with an unknown version nothing is taken from
// the file.
TEST(MedalsFile, DamagedLinesKeepDefaults) {
    struct Case {
        const char* what;
        const char* text;
        int badLines, firstBad;
        bool versionOk;
        LevelMedals level5; // profile 1, level 5 after reading
    };
    const LevelMedals kSet{true, {G, S, N}};
    const Case cases[] = {
        {"good", "blotvale medals 1\n1 5 1 2 1 0\n", 0, 0, true, kSet},
        {"CRLF and comments", "blotvale medals 1\r\n# x\r\n\r\n1 5 1 2 1 0\r\n", 0, 0, true, kSet},
        {"medal out of range", "blotvale medals 1\n1 5 1 3 1 0\n", 1, 2, true, {}},
        {"too few numbers", "blotvale medals 1\n1 5 1 2 1\n1 5 1 2 1 0\n", 1, 2, true, kSet},
        {"trailing words", "blotvale medals 1\n\n1 5 1 2 1 0 x\n", 1, 3, true, {}},
        {"unknown profile and level pass", "blotvale medals 1\n4 5 1 2 1 0\n1 99 1 2 1 0\n", 0, 0, true, {}},
        {"unknown version", "blotvale medals 2\n1 5 1 2 1 0\n", 0, 0, false, {}},
        {"empty file", "", 0, 0, false, {}},
        {"binary noise", "blotvale medals 1\n\x01\xff 5\n-1 -5 9\n", 2, 2, true, {}},
    };
    for (const Case& k : cases) {
        const MedalsReading r = ParseMedals(k.text);
        EXPECT_EQ(r.badLines, k.badLines) << k.what;
        EXPECT_EQ(r.firstBadLine, k.firstBad) << k.what;
        EXPECT_EQ(r.badVersion, !k.versionOk) << k.what;
        EXPECT_EQ(r.book.levels[1][5], k.level5) << k.what;
    }
}

// Binary mode keeps the line ends as they are on disk, so the text can be written back later. A
// missing file gives an empty string.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Gives each test a fresh game folder. dir is built with the fixture, so it exists before SetUp
// lets go of the profiles folder.
class MedalsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { ReleaseProfilesFolder(); }
    // The award function takes no arguments and reads the profile, level and run from the global
    // game, so these have to be set before it is called.
    void Win(int32_t profile, int32_t level, RunStats run) {
        game.currentProfile = profile;
        game.currentLevel = level;
        game.runStats = run;
        AwardMedalsForFinishedRun();
    }
    TestGameDir dir;
};

TEST_F(MedalsStoreTest, AWinIsKeptInTheFileAndAWorseOneChangesNothing) {
    const MedalThresholds& bars = *MedalThresholdsFor(4);
    // Exactly on the gold time, all balls hit, and damage on the silver bar, which is above the
    // gold one: gold, gold, silver.
    Win(2, 4, {bars.goldMs, 10, 10, bars.silverDamage});
    const LevelMedals won{true, {G, G, S}};
    EXPECT_EQ(game.medalAward.fresh, won);
    const std::filesystem::path file = dir.File("profiles/medals.txt");
    const std::string written = ReadAll(file);
    ASSERT_FALSE(written.empty());
    // With the file gone, any write by the next win would bring it back and be noticed.
    std::filesystem::remove(file);
    Win(2, 4, {bars.silverMs + 1, 0, 0, bars.silverDamage + 1}); // bronze only: nothing new, no write
    EXPECT_EQ(game.medalAward.earned, (LevelMedals{true, {N, N, N}}));
    EXPECT_EQ(game.medalAward.fresh, LevelMedals{});
    EXPECT_FALSE(std::filesystem::exists(file));
    dir.Write("profiles/medals.txt", written);
    // Memory is cleared first, so the medals found after loading must have come from the file.
    game.medals = {};
    LoadMedals();
    EXPECT_EQ(MedalsOf(2, 4), won);
    EXPECT_EQ(MedalsOf(1, 4), LevelMedals{});
    ForgetMedals(2);
    EXPECT_EQ(MedalsOf(2, 4), LevelMedals{});
    // Loading again shows that the medals were forgotten in the file as well, not just in memory.
    LoadMedals();
    EXPECT_EQ(MedalsOf(2, 4), LevelMedals{});
}

TEST_F(MedalsStoreTest, ADamagedFileKeepsTheGoodLinesAndSaysSoOnce) {
    dir.Write("profiles/medals.txt", "blotvale medals 1\n0 3 1 2 2 2\nzzz\n0 4 1 7 0 0\n");
    LoadMedals();
    EXPECT_EQ(MedalsOf(0, 3), (LevelMedals{true, {G, G, G}}));
    EXPECT_EQ(MedalsOf(0, 4), LevelMedals{});
    const std::vector<std::string> said = {Say(MessageId::DataFileDamaged, {MedalsPath(), "3"}),
                                           Say(MessageId::MedalsRead, {"1", MedalsPath()})};
    EXPECT_EQ(game.earlyLog, said);
}

} // namespace
