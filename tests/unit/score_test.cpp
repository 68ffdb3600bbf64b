/*
 * Checks that AddScore holds its result between 0 and kMaxScore.
 */
#include "game/profiles/Score.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ScoreTest, HitsSaturateInsteadOfWrapping) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t score, points, expected;
    };
    // The sum must not be formed in plain int32_t: kMax + 10 would overflow. At the low end, -20 +
    // 10 is -10 and becomes 0.
    const Case cases[] = {
        {0, 10, 10},
        {1230, 10, 1240},
        {kMaxScore - 5, 10, kMaxScore},
        {kMaxScore, 10, kMaxScore},
        {kMax, 10, kMaxScore},
        {kMax, kMax, kMaxScore},
        {-20, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddScore(c.score, c.points), c.expected) << c.score << " + " << c.points;
}

} // namespace
