#include "game/core/SceneScaleRule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A machine whose frame costs floorMs plus worldMs at full scale, the world's part going with its pixels;
// wobble adds a repeating spread of +-wobble ms.
struct Machine {
    float floorMs, worldMs, wobble = 0;
    float FrameMs(float scale, long frame) const {
        const float spread = wobble * static_cast<float>(frame % 7 - 3) / 3.0f;
        return floorMs + worldMs * scale * scale + spread;
    }
};

struct Change {
    float atMs;
    float scale;
};

// Plays seconds of one level (or more of the same); returns the scale changes with the time they happened
// at, counted from clockMs on.
std::vector<Change> Play(SceneScaleRule& rule, const Machine& m, float seconds, bool newLevel = true,
                         float clockMs = 0) {
    if (newLevel) rule.LevelStarted();
    std::vector<Change> changes;
    float t = clockMs, scale = rule.Scale();
    for (long frame = 0; t < clockMs + seconds * 1000; ++frame) {
        const float ms = m.FrameMs(scale, frame);
        t += ms;
        const float next = rule.Feed(ms);
        if (next != scale) changes.push_back({t, next});
        scale = next;
    }
    return changes;
}

TEST(SceneScaleRule, SettlesOnTheLargestStepThatHolds60FramesASecond) {
    const struct {
        Machine machine;
        float scale;
    } cases[] = {
        {{4, 8}, 1.0f},    // 12 ms at full scale, under the median's target
        {{4, 10}, 0.85f},  // 14 ms, over the target though under the budget: 0.85 takes 11.2
        {{4, 20}, 0.67f},  // 24 ms; 0.75 would take 15.3
        {{4, 40}, 0.5f},   // 44 ms; 0.6 would take 18.4
        {{30, 5}, 0.5f},   // over budget at any scale: the smallest step
        {{4, 8, 3}, 1.0f}, // a wobbling frame whose median holds
    };
    for (const auto& c : cases) {
        SceneScaleRule rule;
        const std::vector<Change> changes = Play(rule, c.machine, 60);
        EXPECT_FLOAT_EQ(rule.Scale(), c.scale) << c.machine.floorMs << " + " << c.machine.worldMs;
        // Settled early in the level.
        for (const Change& ch : changes)
            EXPECT_LT(ch.atMs, SceneScaleRule::kSettleMs + 2000)
                << c.machine.floorMs << " + " << c.machine.worldMs;
    }
}

TEST(SceneScaleRule, LongLoadingFramesAndALevelsFirstFramesAreNotJudged) {
    SceneScaleRule rule;
    rule.LevelStarted();
    for (int i = 0; i < SceneScaleRule::kLevelStartFrames; ++i)
        rule.Feed(80);
    for (int i = 0; i < 400; ++i)
        rule.Feed(i % 2 ? 900 : 10); // every other frame a loading hitch
    EXPECT_FLOAT_EQ(rule.Scale(), 1.0f);
}

TEST(SceneScaleRule, AfterSettlingStepsDownAtMostOnceAHoldAndUpOnlyAfterALongerOne) {
    SceneScaleRule rule;
    constexpr float kFrame = 40; // the hold is counted in whole frames
    // A heavy moment later in the level (the budget is missed at every scale), then light again.
    Play(rule, {4, 8}, 20);
    const std::vector<Change> down = Play(rule, {25, 8}, 40, false, 20000);
    ASSERT_GE(down.size(), 2u);
    for (size_t i = 1; i < down.size(); ++i)
        EXPECT_GE(down[i].atMs - down[i - 1].atMs, SceneScaleRule::kHoldDownMs - kFrame);
    const float low = rule.Scale();
    const std::vector<Change> up = Play(rule, {4, 8}, 200, false, 60000);
    ASSERT_GE(up.size(), 2u);
    EXPECT_GE(up.front().atMs - down.back().atMs, SceneScaleRule::kHoldUpMs - kFrame);
    for (size_t i = 1; i < up.size(); ++i)
        EXPECT_GE(up[i].atMs - up[i - 1].atMs, SceneScaleRule::kHoldUpMs - kFrame);
    EXPECT_GT(rule.Scale(), low);
}

TEST(SceneScaleRule, KeepsItsScaleIntoTheNextLevelAndDoesNotSwayAtTheEdge) {
    SceneScaleRule rule;
    Play(rule, {4, 20}, 30);
    ASSERT_FLOAT_EQ(rule.Scale(), 0.67f);
    // A machine just able to go up a step (the next step is likely over the margin): it stays.
    const std::vector<Change> changes = Play(rule, {4, 20, 2}, 300);
    EXPECT_TRUE(changes.empty());
    EXPECT_FLOAT_EQ(rule.Scale(), 0.67f);
}

} // namespace
