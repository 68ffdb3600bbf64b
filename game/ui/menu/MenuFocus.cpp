#include "game/ui/menu/MenuFocus.h"

#include "engine/Color.h"
#include "engine/InputDevice.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"
#include "game/ui/menu/MenuKit.h"

#include <cmath>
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
    // Gold, breathing gently, a little outside the item so its own edge stays visible.
    const float glow = 0.75f + 0.25f * static_cast<float>(std::sin(l.tick * 0.006));
    const uint32_t gold = engine::RGBA(1, 0.8f, 0.15f, glow);
    const float gap = 5 / l.s, thick = 3 / l.s;
    const float x1 = t->x - t->w / 2 - gap, x2 = t->x + t->w / 2 + gap;
    const float y1 = t->y - t->h / 2 - gap, y2 = t->y + t->h / 2 + gap;
    engine::Screen2D& s = *game.screen2D;
    s.DrawFilledBoxGradient(x1, y1, x2, y1 + thick, gold, gold, gold, gold);
    s.DrawFilledBoxGradient(x1, y2 - thick, x2, y2, gold, gold, gold, gold);
    s.DrawFilledBoxGradient(x1, y1 + thick, x1 + thick, y2 - thick, gold, gold, gold, gold);
    s.DrawFilledBoxGradient(x2 - thick, y1 + thick, x2, y2 - thick, gold, gold, gold, gold);
}
