#include "game/ui/menu/FocusRules.h"

#include "game/ui/menu/FrontEndState.h"

#include <algorithm>
#include <cmath>

namespace {

bool Focusable(const FocusTarget& t) {
    return t.role != FocusRole::None;
}

// Two items stand in one row when their centres are less than half the lower one's height apart.
bool SameRow(const FocusTarget& a, const FocusTarget& b) {
    return std::fabs(a.y - b.y) < std::min(a.h, b.h) / 2;
}

bool ReadsBefore(const FocusTarget& a, const FocusTarget& b) {
    return SameRow(a, b) ? a.x < b.x : a.y < b.y;
}

const FocusTarget* Find(std::span<const FocusTarget> targets, int32_t item) {
    for (const FocusTarget& t : targets)
        if (t.item == item && Focusable(t)) return &t;
    return nullptr;
}

// The earliest focusable item in reading order among those `after` accepts.
template <typename Accept> const FocusTarget* Earliest(std::span<const FocusTarget> targets, Accept after) {
    const FocusTarget* best = nullptr;
    for (const FocusTarget& t : targets)
        if (Focusable(t) && after(t) && (!best || ReadsBefore(t, *best))) best = &t;
    return best;
}

const FocusTarget* Latest(std::span<const FocusTarget> targets, const FocusTarget* before) {
    const FocusTarget* best = nullptr;
    for (const FocusTarget& t : targets)
        if (Focusable(t) && (!before || ReadsBefore(t, *before)) && (!best || ReadsBefore(*best, t)))
            best = &t;
    return best;
}

// Next and Previous, round the ends.
const FocusTarget* Walk(std::span<const FocusTarget> targets, const FocusTarget& from, bool forward) {
    if (forward) {
        const FocusTarget* next =
            Earliest(targets, [&](const FocusTarget& t) { return ReadsBefore(from, t); });
        return next ? next : Earliest(targets, [](const FocusTarget&) { return true; });
    }
    const FocusTarget* previous = Latest(targets, &from);
    return previous ? previous : Latest(targets, nullptr);
}

// The nearest item above (dir -1) or below (+1) in another row; sideways distance counts double, so a
// column is followed before a nearer row far to the side.
const FocusTarget* Vertical(std::span<const FocusTarget> targets, const FocusTarget& from, float dir) {
    const FocusTarget* best = nullptr;
    float bestScore = 0;
    for (const FocusTarget& t : targets) {
        if (!Focusable(t) || SameRow(from, t) || (t.y - from.y) * dir <= 0) continue;
        const float score = std::fabs(t.y - from.y) + 2 * std::fabs(t.x - from.x);
        if (!best || score < bestScore) best = &t, bestScore = score;
    }
    return best;
}

// The nearest item of the row to the left (dir -1) or right (+1).
const FocusTarget* Sideways(std::span<const FocusTarget> targets, const FocusTarget& from, float dir) {
    const FocusTarget* best = nullptr;
    for (const FocusTarget& t : targets)
        if (Focusable(t) && SameRow(from, t) && (t.x - from.x) * dir > 0 &&
            (!best || std::fabs(t.x - from.x) < std::fabs(best->x - from.x)))
            best = &t;
    return best;
}

// The arrow of the role in the focused arrow's row, nearest to it (itself when it has the role).
const FocusTarget* ArrowOfRow(std::span<const FocusTarget> targets, const FocusTarget& from, FocusRole role) {
    const FocusTarget* best = nullptr;
    for (const FocusTarget& t : targets)
        if (t.role == role && SameRow(from, t) &&
            (!best || std::fabs(t.x - from.x) < std::fabs(best->x - from.x)))
            best = &t;
    return best;
}

} // namespace

int32_t FirstInReadingOrder(std::span<const FocusTarget> targets) {
    const FocusTarget* first = Earliest(targets, [](const FocusTarget&) { return true; });
    return first ? first->item : kNoItem;
}

FocusStep StepFocus(std::span<const FocusTarget> targets, int32_t focused, MenuCommand command) {
    const FocusTarget* from = Find(targets, focused);
    if (!from) {
        const bool moves = command != MenuCommand::Activate && command != MenuCommand::Back;
        return {moves ? FirstInReadingOrder(targets) : focused, kNoItem};
    }
    const FocusTarget* to = nullptr;
    switch (command) {
    case MenuCommand::Activate:
        return {focused, focused};
    case MenuCommand::Back:
        return {focused, kNoItem};
    case MenuCommand::Up:
    case MenuCommand::Down:
        to = Vertical(targets, *from, command == MenuCommand::Up ? -1.0f : 1.0f);
        break;
    case MenuCommand::Left:
    case MenuCommand::Right: {
        const bool left = command == MenuCommand::Left;
        if (from->role == FocusRole::Decrease || from->role == FocusRole::Increase) {
            const FocusTarget* arrow =
                ArrowOfRow(targets, *from, left ? FocusRole::Decrease : FocusRole::Increase);
            if (arrow) return {arrow->item, arrow->item};
        }
        to = Sideways(targets, *from, left ? -1.0f : 1.0f);
        break;
    }
    case MenuCommand::Next:
    case MenuCommand::Previous:
        to = Walk(targets, *from, command == MenuCommand::Next);
        break;
    }
    return {to ? to->item : focused, kNoItem};
}
