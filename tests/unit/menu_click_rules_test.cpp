// The menus' click and hover rules, one line per case.
#include "game/ui/menu/ClickRules.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuClickRulesTest, TakeClick) {
    using R = ClickRule;
    const struct {
        R rule;
        bool button, latchBefore;
        int32_t hovered, acted;
        bool latchAfter;
    } cases[] = {
        // A released button frees the latch and does nothing, under every rule.
        {R::LatchEveryPress, false, true, 2, kNoItem, false},
        {R::ActOnReach, false, true, 2, kNoItem, false},
        // Main menu: a fresh press latches even over nothing, so dragging it onto an item does nothing.
        {R::LatchEveryPress, true, false, 3, 3, true},
        {R::LatchEveryPress, true, false, kNoItem, kNoItem, true},
        {R::LatchEveryPress, true, true, 3, kNoItem, true},
        // Other screens: an unlatched press acts when it reaches an item; the latch is the action's to set.
        {R::ActOnReach, true, false, kNoItem, kNoItem, false},
        {R::ActOnReach, true, false, 11, 11, false},
        {R::ActOnReach, true, true, 11, kNoItem, true},
    };
    for (const auto& c : cases) {
        bool latch = c.latchBefore;
        EXPECT_EQ(TakeClick(c.rule, c.button, c.hovered, latch), c.acted)
            << static_cast<int>(c.rule) << " button " << c.button << " latch " << c.latchBefore;
        EXPECT_EQ(latch, c.latchAfter) << static_cast<int>(c.rule) << " button " << c.button;
    }
}

TEST(MenuClickRulesTest, HoverSoundOnlyWhenThePointerComesOntoAnotherItem) {
    const struct {
        int32_t hovered, previous;
        bool due;
    } cases[] = {
        {1, 0, true}, {1, kNoItem, true}, {1, 1, false}, {kNoItem, 1, false}, {kNoItem, kNoItem, false}};
    for (const auto& c : cases)
        EXPECT_EQ(HoverSoundDue(c.hovered, c.previous), c.due) << c.hovered << " after " << c.previous;
}

} // namespace
