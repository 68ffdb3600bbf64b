// The state table names every state once, and ChangeState is the record of every change.
#include "game/GameState.h"
#include "game/shell/Game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

// Walks the rows in table order and compares each with the one before it. Strictly rising values
// rule out duplicates, and the name lookup has to lead from each value back to its own row.
TEST(StateTableTest, EveryStateOfTheTableHasItsOwnName) {
    std::set<std::string> names;
    // Lower than any real state value, so the first row passes the comparison too.
    int32_t previous = INT32_MIN;
    for (const Game::StateEntry& e : Game::States()) {
        const std::string name = e.name;
        EXPECT_STREQ(GameStateName(e.state), e.name);
        // The prefix is five characters long, so a longer name has something after it.
        EXPECT_TRUE(name.starts_with("State") && name.size() > 5) << name;
        EXPECT_TRUE(names.insert(name).second) << name << " names two states";
        EXPECT_GT(e.state, previous) << name << ": the rows follow the values, each value once";
        previous = e.state;
        // Outside a played level a state shows its screen or takes its step; playing does neither.
        if (e.state == StatePlaying)
            EXPECT_TRUE(!e.screen && !e.step);
        else
            EXPECT_NE(e.screen == nullptr, e.step == nullptr) << name;
    }
    EXPECT_EQ(names.size(), Game::States().size());
}

// The lookup must cope with any int32_t, including both ends of the range, and answer with a fixed
// word instead of a null pointer.
TEST(StateTableTest, AValueThatIsNoStateIsUnknown) {
    for (int32_t value : {-2, 8, 9, 20, 65, 67, INT32_MIN, INT32_MAX})
        EXPECT_STREQ(GameStateName(value), "unknown") << value;
}

TEST(StateTableTest, ChangeStateRecordsTheLastChangeAndLogsItWithTheLogOn) {
    ResetGameState();
    ASSERT_EQ(game.engine, nullptr); // the log lines wait in earlyLog
    // The steps run in order on one game, each starting from the state the last one left; the
    // first starts from StateIntro after the reset. With the log off the change is still recorded.
    // Asking for the current state leaves the old record, frame 7, in place even though the frame
    // is now 9.
    const struct {
        int32_t next;
        long frame;
        bool logOn;
        StateChange want;
        const char* logged; // nullptr: no line
    } steps[] = {
        {StateCredits, 3, false, {StateIntro, StateCredits, 3}, nullptr},
        {StateQuit, 7, true, {StateCredits, StateQuit, 7}, "state StateCredits -> StateQuit in frame 7"},
        {StateQuit, 9, true, {StateCredits, StateQuit, 7}, nullptr}, // the same state: no change
        {StateIntro, 12, true, {StateQuit, StateIntro, 12}, "state StateQuit -> StateIntro in frame 12"},
    };
    for (const auto& s : steps) {
        // Emptied for each step, so that a line from an earlier step cannot pass for this one's.
        game.earlyLog.clear();
        game.frame = s.frame;
        game.settings.logEnabled = s.logOn ? 1 : 0;
        // The frame and the log setting have to be in place before this call, which puts
        // game.frame into the record and the log line.
        ChangeState(s.next);
        EXPECT_EQ(game.state, s.next);
        EXPECT_EQ(game.stateChange.from, s.want.from) << GameStateName(s.next);
        EXPECT_EQ(game.stateChange.to, s.want.to) << GameStateName(s.next);
        EXPECT_EQ(game.stateChange.frame, s.want.frame) << GameStateName(s.next);
        if (s.logged)
            EXPECT_EQ(game.earlyLog, std::vector<std::string>{s.logged});
        else
            EXPECT_TRUE(game.earlyLog.empty());
    }
    ResetGameState();
}

} // namespace
