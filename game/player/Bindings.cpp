/*
 * Flattens the lines of controls per action into one table and reads that table against a frame's
 * input. BindingsFrom copies the lines in and ControlOf translates their kinds. ActionHeld then
 * walks the table and asks Reads about each entry of the action, so several controls on one action
 * work as alternatives. IntentFromControls builds on ActionHeld. Nothing is kept between calls:
 * table and readings both come in as arguments.
 */
#include "game/player/Bindings.h"

namespace {

namespace controls = gamedata::controls;

InputControl ControlOf(controls::Kind kind) {
    switch (kind) {
    case controls::Kind::Key:
        return InputControl::Key;
    case controls::Kind::Mouse:
        return InputControl::MouseButton;
    case controls::Kind::PadButton:
        return InputControl::PadButton;
    case controls::Kind::PadAxisPlus:
        return InputControl::PadAxisPlus;
    case controls::Kind::PadAxisMinus:
        return InputControl::PadAxisMinus;
    }
    return InputControl::Key;
}

bool Reads(const Binding& b, const ControlReadings& controls) {
    // The range tests stand before the array reads, so a code outside the pad's buttons or axes
    // reads as not held.
    const bool padButton = b.code >= 0 && b.code < engine::kPadButtonCount;
    const bool padAxis = b.code >= 0 && b.code < engine::kPadAxisCount;
    switch (b.control) {
    case InputControl::Key:
        return controls.keyDown && controls.keyDown(b.code);
    case InputControl::MouseButton:
        // Codes count from 1, so entry 0 of the array of four goes unused here and a code of 4 is
        // refused.
        return b.code >= 1 && b.code <= 3 && controls.mouseButton[b.code];
    case InputControl::PadButton:
        return padButton && controls.padButton[b.code];
    case InputControl::PadAxisPlus:
        return padAxis && controls.padAxis[b.code] >= kPadAxisHeld;
    case InputControl::PadAxisMinus:
        // With the threshold at 0.5, an axis at -0.7 holds this direction, one at 0.7 the opposite
        // one, and one at 0.3 neither.
        return padAxis && controls.padAxis[b.code] <= -kPadAxisHeld;
    }
    return false;
}

} // namespace

BindingTable BindingsFrom(const controls::ActionControls (&lines)[controls::kActionCount]) {
    BindingTable table;
    const auto add = [&table](PlayerAction action, controls::Control c) {
        // The table has room for kPerKind keys and kPerKind pad controls per action; anything
        // beyond that is dropped instead of written past the end.
        if (table.count < BindingTable::kMaxBindings)
            table.entries[table.count++] = {action, ControlOf(c.kind), c.code};
    };
    for (int i = 0; i < controls::kActionCount; ++i) {
        const controls::ActionControls& line = lines[i];
        for (int k = 0; k < line.keyCount; ++k)
            add(controls::kActions[i].action, line.keys[static_cast<size_t>(k)]);
        for (int k = 0; k < line.padCount; ++k)
            add(controls::kActions[i].action, line.pad[static_cast<size_t>(k)]);
    }
    return table;
}

BindingTable DefaultBindings() {
    controls::ActionControls lines[controls::kActionCount];
    for (int i = 0; i < controls::kActionCount; ++i)
        lines[i] = controls::DefaultControls(i);
    return BindingsFrom(lines);
}

bool ActionHeld(const BindingTable& table, PlayerAction action, const ControlReadings& controls) {
    for (int i = 0; i < table.count; ++i)
        if (table.entries[i].action == action && Reads(table.entries[i], controls)) return true;
    return false;
}

SoldierIntent IntentFromControls(const BindingTable& table, const ControlReadings& controls) {
    const auto held = [&](PlayerAction a) { return ActionHeld(table, a, controls); };
    SoldierIntent intent;
    // Left and right held together cancel out: 1 - 1 leaves a walk of 0.
    intent.walk = (held(PlayerAction::Right) ? 1.0f : 0.0f) - (held(PlayerAction::Left) ? 1.0f : 0.0f);
    intent.jump = held(PlayerAction::Jump);
    intent.duck = held(PlayerAction::Duck);
    intent.fire = held(PlayerAction::Fire);
    intent.bulletTime = held(PlayerAction::BulletTime);
    return intent;
}
