#pragma once
// How menu commands move the focus over a screen's items: pure functions of the items' places, so the
// order reads (and is tested) as a table. Up and Down go to the nearest item above or below, Left and
// Right along the row; the two arrows that lower and raise one value act at once on Left and Right;
// Next and Previous walk the reading order (rows top to bottom, each left to right) round.
#include "game/ui/menu/MenuCommands.h"

#include <cstdint>
#include <span>

enum class FocusRole : uint8_t {
    Button,   // takes the focus, acts on Activate
    Decrease, // the left arrow of a value: Left on either arrow of its row presses it
    Increase, // the right arrow of a value: Right on either arrow of its row presses it
    None,     // drawn and clickable, never focused (a closed entry, slots while a deletion is asked)
};

struct FocusTarget {
    int32_t item;
    float x, y, w, h; // centre and size, screen pixels
    FocusRole role;
};

struct FocusStep {
    int32_t focus;    // the item focused after the command
    int32_t activate; // the item the command presses, or kNoItem
};

// The command's effect with `focused` focused. An unknown focus (kNoItem, or an item not drawn now) goes
// to the first item in reading order on any move and presses nothing. Back moves and presses nothing:
// the screen decides what it means.
FocusStep StepFocus(std::span<const FocusTarget> targets, int32_t focused, MenuCommand command);

// The first focusable item in reading order; kNoItem when there is none.
int32_t FirstInReadingOrder(std::span<const FocusTarget> targets);
