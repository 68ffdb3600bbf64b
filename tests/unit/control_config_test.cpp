/*
 * Checks two ways the player's input settings reach the game: the [keys] section of config.ini as
 * it ends up in game.bindings, and the steering of the aim point by keys. The first test writes a
 * config.ini into a fresh TestGameDir, calls ReadSettings and turns the binding table back into
 * names, so a row reads like the file itself. The second calls SteerAimByKeys directly with a
 * filled-in input and needs no files.
 */
#include "TestGameDir.h"
#include "game/core/Settings.h"
#include "game/player/KeyAim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The controls of an action in the table, as names in table order.
std::string ControlsOf(const BindingTable& table, PlayerAction action) {
    namespace controls = gamedata::controls;
    std::string names;
    for (int i = 0; i < table.count; ++i) {
        const Binding& b = table.entries[i];
        if (b.action != action) continue;
        // The binding's control value is the index into this array, so the order here has to match
        // that enum. A reorder on one side still compiles but names every control wrongly.
        const controls::Kind kinds[] = {controls::Kind::Key, controls::Kind::Mouse, controls::Kind::PadButton,
                                        controls::Kind::PadAxisPlus, controls::Kind::PadAxisMinus};
        if (!names.empty()) names += ", ";
        names += controls::NameOf({kinds[static_cast<int>(b.control)], b.code});
    }
    return names;
}

TEST(ControlConfigTest, KeysSectionOverTheDefaults) {
    struct Case {
        const char* lines;
        PlayerAction action;
        const char* controls;
        bool logged;
    };
    const Case cases[] = {
        {"", PlayerAction::Right, "D, Right, Pad DPRight, Pad LeftX+", false},
        // Swapped keys; a line naming only keys keeps the pad's defaults.
        {"right = A, Left\nleft = D, Right", PlayerAction::Right, "A, Left, Pad DPRight, Pad LeftX+", false},
        {"right = A, Left\nleft = D, Right", PlayerAction::Left, "D, Right, Pad DPLeft, Pad LeftX-", false},
        {"fire = space, pad x", PlayerAction::Fire, "Space, Pad X", false},
        {"jump = Pad Y", PlayerAction::Jump, "W, Up, Pad Y", false},
        {"duck = Mouse Middle", PlayerAction::Duck, "Mouse Middle, Pad B", false},
        // Unknown names, one too many, nothing: the action's defaults, and a log line.
        {"jump = W, Hyperspace", PlayerAction::Jump, "W, Up, Pad A", true},
        {"jump = W, Up, Space", PlayerAction::Jump, "W, Up, Pad A", true},
        {"pause =", PlayerAction::Pause, "Escape, Pad Start", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        TestGameDir dir;
        dir.Write("config.ini", std::string("[setup]\nlang=eng\n[keys]\n") + c.lines + "\n");
        ReadSettings();
        EXPECT_EQ(ControlsOf(game.bindings, c.action), c.controls);
        // A rejected line logs exactly once and a good one not at all, so the log has to start
        // empty for each row. The assert also protects the index 0 below.
        ASSERT_EQ(game.earlyLog.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_NE(game.earlyLog[0].find("[keys]"), std::string::npos) << game.earlyLog[0];
        }
    }
}

TEST(KeyAimTest, AimKeysLiftTheAimOnTheSideHeFacesAndWalkingTurnsIt) {
    struct Case {
        const char* what;
        KeyAimInput in;
        float x, y;
    };
    // Half a second turns the aim 45 degrees, which puts it at (c45, c45). Holding down for 5
    // seconds stops at 50 degrees below level: cos 50 = 0.6427876, sin 50 = 0.7660444. The far aim
    // at (0, -20) is pulled to that same limit with its length of 20 kept: 20 * 0.6427876 =
    // 12.855752.
    const float d = kKeyAimDistance, c45 = d * 0.70710678f;
    const Case cases[] = {
        {"no aim yet: straight ahead", {.seconds = 0.5f}, d, 0},
        {"up for half a second facing right", {.x = d, .up = true, .seconds = 0.5f}, c45, c45},
        {"up facing left lifts it too", {.x = -d, .up = true, .seconds = 0.5f}, -c45, c45},
        {"down to the arm's reach", {.x = d, .down = true, .seconds = 5}, d * 0.6427876f, -d * 0.7660444f},
        {"walking left swings it round", {.x = c45, .y = c45, .walk = -1, .seconds = 0.1f}, -c45, c45},
        {"a far aim keeps its distance",
         {.x = 0, .y = -20, .walk = 1, .seconds = 0},
         12.855752f,
         -15.320889f},
    };
    for (const Case& c : cases) {
        float x = 0, y = 0;
        SteerAimByKeys(c.in, x, y);
        EXPECT_NEAR(x, c.x, 1e-3f) << c.what;
        EXPECT_NEAR(y, c.y, 1e-3f) << c.what;
    }
}

} // namespace
