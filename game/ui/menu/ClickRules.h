#pragma once
// How a menu turns the left button into an action. Pure functions of the button, the item under the
// pointer and the click latch, so the rules read (and are tested) as tables.
#include "game/ui/menu/FrontEndState.h"

#include <cstdint>

enum class ClickRule {
    // Main menu and pause menu: every fresh press latches at once and acts on the item it started over; a
    // press
    // dragged onto an item does nothing until the button is released and pressed again.
    LatchEveryPress,
    // Profiles, character, level selection, briefing: a press nothing has acted on acts as soon as the
    // pointer reaches an item; the action itself decides whether to latch.
    ActOnReach,
};

// The item to act on this frame, or kNoItem. A released button frees the latch.
int32_t TakeClick(ClickRule rule, bool buttonDown, int32_t hovered, bool& latch);

// A hover sound is due when the pointer has come onto another item.
bool HoverSoundDue(int32_t hovered, int32_t prevHovered);
