#include "game/ui/menu/MenuFocus.h"

#include "engine/Color.h"
#include "engine/InputDevice.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"
#include "game/ui/menu/MenuKit.h"

#include <algorithm>
#include <span>

namespace {

std::span<const FocusTarget> Targets() {
    const MenuFocusState& f = game.menu->focus;
    return {f.targets, static_cast<size_t>(f.targetCount)};
}

const FocusTarget* Target(int32_t item) {
    for (const FocusTarget& t : Targets())
        if (t.item == item && t.role != FocusRole::None) return &t;
    return nullptr;
}

} // namespace

void ResetMenuFocus(int32_t item) {
    game.menu->focus.item = item;
}

void FocusMenuItem(int32_t item) {
    MenuFocusState& f = game.menu->focus;
    f.movedByKeys = f.movedByKeys || (f.keysInUse && f.item != item);
    f.item = item;
}

int32_t FocusedMenuItem() {
    return game.menu->focus.item;
}

bool MenuKeysInUse() {
    return game.menu->focus.keysInUse;
}

void NotePointerActivity(bool moved, bool pressed) {
    MenuFocusState& f = game.menu->focus;
    f.movedByKeys = false;
    f.targetCount = 0;
    if (moved || pressed) f.keysInUse = false;
}

void AddFocusTarget(const FocusTarget& target) {
    MenuFocusState& f = game.menu->focus;
    if (f.targetCount < MenuFocusState::kMaxTargets) f.targets[f.targetCount++] = target;
}

bool MenuItemLit(int32_t item) {
    const MenuFocusState& f = game.menu->focus;
    return f.keysInUse ? item == f.item : item == game.menu->hovered;
}

int32_t TakeFocusAction() {
    MenuFocusState& f = game.menu->focus;
    const int32_t hovered = game.menu->hovered;
    if (!f.keysInUse && Target(hovered)) f.item = hovered;
    if (!Target(f.item)) f.item = FirstInReadingOrder(Targets());
    MenuCommand command;
    while (TakeMenuCommand(command)) {
        // The first key while the pointer rests on nothing shows where the focus is before it moves it.
        const bool onlyShow = !f.keysInUse && !Target(hovered);
        f.keysInUse = true;
        if (command == MenuCommand::Back) return kMenuBack;
        if (onlyShow) continue;
        const FocusStep step = StepFocus(Targets(), f.item, command);
        f.movedByKeys = f.movedByKeys || step.focus != f.item;
        f.item = step.focus;
        if (step.activate != kNoItem) return step.activate;
    }
    return kNoItem;
}

bool TakeConfirmOrBack() {
    MenuCommand command;
    while (TakeMenuCommand(command)) {
        if (command != MenuCommand::Activate && command != MenuCommand::Back) continue;
        game.menu->focus.keysInUse = true;
        return true;
    }
    return false;
}

void DrawMenuFocus() {
    MenuFocusState& f = game.menu->focus;
    if (f.systemPointerShown == f.keysInUse) {
        f.systemPointerShown = !f.keysInUse;
        game.input->ShowPointer(f.systemPointerShown);
    }
    const FocusTarget* t = f.keysInUse ? Target(f.item) : nullptr;
    if (!t) return;
    const MenuLayout l = CurrentLayout();
    // Gold corners a little outside the item, as a sight frames a target: they sit as well round the
    // arrows' discs as round the long bars, and leave the item's own lit look to show.
    const uint32_t gold = engine::RGBA(1, 0.8f, 0.15f, 1);
    const float gap = 6 / l.s, thick = 4 / l.s, arm = 0.4f * std::min(t->w, t->h) + gap;
    const float x1 = t->x - t->w / 2 - gap, x2 = t->x + t->w / 2 + gap;
    const float y1 = t->y - t->h / 2 - gap, y2 = t->y + t->h / 2 + gap;
    engine::Screen2D& s = *game.screen2D;
    // Each corner: one arm along the top or bottom edge, one along the side (opaque, so their overlap
    // does not show).
    for (int corner = 0; corner < 4; ++corner) {
        const bool right = (corner & 1) != 0, bottom = (corner & 2) != 0;
        const float ax = right ? x2 - arm : x1, ay = bottom ? y2 - thick : y1;
        s.DrawFilledBoxGradient(ax, ay, ax + arm, ay + thick, gold, gold, gold, gold);
        const float sx = right ? x2 - thick : x1, sy = bottom ? y2 - arm : y1;
        s.DrawFilledBoxGradient(sx, sy, sx + thick, sy + arm, gold, gold, gold, gold);
    }
}
