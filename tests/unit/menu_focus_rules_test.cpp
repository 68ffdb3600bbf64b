// The keys' focus over a menu's items, one line per case: where each command moves it and what it
// presses; and which keys ask which commands.
#include "engine/PadControls.h"
#include "game/ui/menu/FocusRules.h"
#include "game/ui/menu/FrontEndState.h"
#include "game/ui/menu/MenuKeys.h"

#include <gtest/gtest.h>

namespace {

using C = MenuCommand;
using R = FocusRole;

// The character screen's shape: values lowered and raised by an arrow pair each, the bottom-right pair,
// and a closed item that is never focused.
constexpr FocusTarget kValues[] = {
    {12, 952, 853, 64, 64, R::Button},  {10, 1152, 853, 64, 64, R::Button}, // back, confirm
    {8, 768, 332, 64, 64, R::Decrease}, {9, 1152, 332, 64, 64, R::Increase},
    {3, 768, 452, 64, 64, R::Decrease}, {0, 1152, 452, 64, 64, R::Increase},
    {6, 768, 752, 64, 64, R::Decrease}, {7, 1152, 752, 64, 64, R::Increase},
    {50, 400, 452, 64, 64, R::None},
};
// The main menu's column with its second entry closed.
constexpr FocusTarget kColumn[] = {
    {0, 640, 683, 512, 56, R::Button}, {1, 640, 743, 512, 56, R::None},   {2, 640, 803, 512, 56, R::Button},
    {3, 640, 863, 512, 56, R::Button}, {4, 640, 923, 512, 56, R::Button},
};

// In the cases' order: Up and Down follow the column, then reach the pair below it from the nearer side.
// Left and Right on a value's arrows press the arrow of that side at once; elsewhere they move along the
// row and stop at its end. Tab reads rows top to bottom, each left to right, round the ends. Enter
// presses the focus; Back is the screen's to answer. A focus on nothing, or on an item that cannot hold
// it, goes to the first item on a move. A closed entry is passed over.
TEST(MenuFocusRulesTest, CommandsMoveAndPress) {
    const std::span<const FocusTarget> V = kValues, M = kColumn;
    constexpr int32_t no = kNoItem;
    const struct {
        std::span<const FocusTarget> targets;
        int32_t from;
        C command;
        int32_t focus, pressed;
    } cases[] = {
        {V, 8, C::Down, 3, no},       {V, 9, C::Down, 0, no},       {V, 3, C::Up, 8, no},
        {V, 8, C::Up, 8, no},         {V, 6, C::Down, 12, no},      {V, 7, C::Down, 10, no},
        {V, 12, C::Up, 6, no},        {V, 8, C::Right, 9, 9},       {V, 9, C::Right, 9, 9},
        {V, 0, C::Left, 3, 3},        {V, 10, C::Left, 12, no},     {V, 12, C::Right, 10, no},
        {V, 10, C::Right, 10, no},    {V, 8, C::Next, 9, no},       {V, 9, C::Next, 3, no},
        {V, 10, C::Next, 8, no},      {V, 8, C::Previous, 10, no},  {V, 12, C::Previous, 7, no},
        {V, 12, C::Activate, 12, 12}, {V, 12, C::Back, 12, no},     {V, no, C::Down, 8, no},
        {V, 50, C::Next, 8, no},      {V, no, C::Activate, no, no}, {M, 0, C::Down, 2, no},
        {M, 2, C::Up, 0, no},         {M, 0, C::Next, 2, no},       {M, 4, C::Next, 0, no},
        {M, 0, C::Previous, 4, no},   {M, 4, C::Down, 4, no},       {M, 3, C::Left, 3, no},
    };
    for (const auto& c : cases) {
        const FocusStep step = StepFocus(c.targets, c.from, c.command);
        EXPECT_EQ(step.focus, c.focus) << "from " << c.from << " command " << static_cast<int>(c.command);
        EXPECT_EQ(step.activate, c.pressed)
            << "from " << c.from << " command " << static_cast<int>(c.command);
    }
    EXPECT_EQ(FirstInReadingOrder(kValues), 8);
    EXPECT_EQ(FirstInReadingOrder(std::span(kColumn).subspan(1, 1)), kNoItem);
}

TEST(MenuFocusRulesTest, KeysAskCommands) {
    const struct {
        int scanCode;
        bool shift, asks;
        C command;
    } cases[] = {
        {200, false, true, C::Up},      {80, false, true, C::Down},      {203, false, true, C::Left},
        {77, false, true, C::Right},    {15, false, true, C::Next},      {15, true, true, C::Previous},
        {28, false, true, C::Activate}, {156, false, true, C::Activate}, {57, false, true, C::Activate},
        {1, false, true, C::Back},      {30, false, false, C::Up},       {42, true, false, C::Up},
    };
    for (const auto& c : cases) {
        MenuCommand command = C::Up;
        EXPECT_EQ(MenuCommandForKey(c.scanCode, c.shift, command), c.asks) << c.scanCode;
        EXPECT_EQ(command, c.command) << c.scanCode << " shift " << c.shift; // left alone when none
    }
}

// The pad's buttons, and its left stick counting once a push: it must come back near the middle (or
// turn to another direction only through the middle) before it asks again.
TEST(MenuFocusRulesTest, PadAsksCommands) {
    MenuCommand command = C::Up;
    EXPECT_TRUE(MenuCommandForPadButton(engine::kPadA, command) && command == C::Activate);
    EXPECT_TRUE(MenuCommandForPadButton(engine::kPadB, command) && command == C::Back);
    EXPECT_TRUE(MenuCommandForPadButton(engine::kPadDpadLeft, command) && command == C::Left);
    EXPECT_FALSE(MenuCommandForPadButton(engine::kPadY, command));
    const struct {
        float x, y;
        bool asks;
        C command;
    } stick[] = {
        {0.1f, 0, false, C::Up},    {0, 0.9f, true, C::Down}, {0, 1, false, C::Up},
        {0.9f, 0.8f, false, C::Up}, {0, 0.2f, false, C::Up},  {0.2f, -0.9f, true, C::Up},
        {0, 0, false, C::Up},       {-0.5f, 0, false, C::Up}, {-0.7f, 0.5f, true, C::Left},
    };
    int held = -1;
    for (const auto& s : stick) {
        command = C::Up;
        EXPECT_EQ(PadStickCommand(s.x, s.y, held, command), s.asks) << s.x << ", " << s.y;
        EXPECT_EQ(command, s.command) << s.x << ", " << s.y;
    }
}

} // namespace
