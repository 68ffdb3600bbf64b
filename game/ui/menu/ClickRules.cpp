/*
 * Decides from button, hovered item and the caller's latch which item a click acts on.
 */
#include "game/ui/menu/ClickRules.h"

int32_t TakeClick(ClickRule rule, bool buttonDown, int32_t hovered, bool& latch) {
    if (!buttonDown) {
        latch = false;
        return kNoItem;
    }
    switch (rule) {
    case ClickRule::LatchEveryPress:
        if (latch) return kNoItem;
        latch = true;
        return hovered;
    case ClickRule::ActOnReach:
        return latch ? kNoItem : hovered;
    }
    return kNoItem;
}

bool HoverSoundDue(int32_t hovered, int32_t prevHovered) {
    // Leaving an item for empty space is a change too, but stays silent.
    return hovered != prevHovered && hovered != kNoItem;
}
