#include "game/player/Bindings.h"

namespace {

constexpr Binding kDefaults[] = {
    {PlayerAction::Left, InputControl::Key, kKeyA},
    {PlayerAction::Left, InputControl::Key, kKeyLeft},
    {PlayerAction::Right, InputControl::Key, kKeyD},
    {PlayerAction::Right, InputControl::Key, kKeyRight},
    {PlayerAction::Jump, InputControl::Key, kKeyW},
    {PlayerAction::Jump, InputControl::Key, kKeyUp},
    {PlayerAction::Duck, InputControl::Key, kKeyS},
    {PlayerAction::Duck, InputControl::Key, kKeyDown},
    {PlayerAction::Fire, InputControl::MouseButton, 1},
    {PlayerAction::BulletTime, InputControl::MouseButton, 2},
    {PlayerAction::Pause, InputControl::Key, kKeyEscape},
};

bool Reads(const Binding& b, const ControlReadings& controls) {
    if (b.control == InputControl::MouseButton)
        return b.code >= 1 && b.code <= 3 && controls.mouseButton[b.code];
    return controls.keyDown && controls.keyDown(b.code);
}

} // namespace

BindingTable DefaultBindings() {
    BindingTable table;
    for (const Binding& b : kDefaults)
        table.entries[table.count++] = b;
    return table;
}

bool ActionHeld(const BindingTable& table, PlayerAction action, const ControlReadings& controls) {
    for (int i = 0; i < table.count; ++i)
        if (table.entries[i].action == action && Reads(table.entries[i], controls)) return true;
    return false;
}

SoldierIntent IntentFromControls(const BindingTable& table, const ControlReadings& controls) {
    const auto held = [&](PlayerAction a) { return ActionHeld(table, a, controls); };
    SoldierIntent intent;
    intent.walk = (held(PlayerAction::Right) ? 1.0f : 0.0f) - (held(PlayerAction::Left) ? 1.0f : 0.0f);
    intent.jump = held(PlayerAction::Jump);
    intent.duck = held(PlayerAction::Duck);
    intent.fire = held(PlayerAction::Fire);
    intent.bulletTime = held(PlayerAction::BulletTime);
    return intent;
}
