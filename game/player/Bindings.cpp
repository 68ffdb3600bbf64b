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
    {PlayerAction::Left, InputControl::PadAxisMinus, engine::kPadLeftX},
    {PlayerAction::Left, InputControl::PadButton, engine::kPadDpadLeft},
    {PlayerAction::Right, InputControl::PadAxisPlus, engine::kPadLeftX},
    {PlayerAction::Right, InputControl::PadButton, engine::kPadDpadRight},
    {PlayerAction::Jump, InputControl::PadButton, engine::kPadA},
    {PlayerAction::Duck, InputControl::PadButton, engine::kPadB},
    {PlayerAction::Fire, InputControl::PadAxisPlus, engine::kPadRightTrigger},
    {PlayerAction::BulletTime, InputControl::PadAxisPlus, engine::kPadLeftTrigger},
    {PlayerAction::Pause, InputControl::PadButton, engine::kPadStart},
};

bool Reads(const Binding& b, const ControlReadings& controls) {
    const bool padButton = b.code >= 0 && b.code < engine::kPadButtonCount;
    const bool padAxis = b.code >= 0 && b.code < engine::kPadAxisCount;
    switch (b.control) {
    case InputControl::Key:
        return controls.keyDown && controls.keyDown(b.code);
    case InputControl::MouseButton:
        return b.code >= 1 && b.code <= 3 && controls.mouseButton[b.code];
    case InputControl::PadButton:
        return padButton && controls.padButton[b.code];
    case InputControl::PadAxisPlus:
        return padAxis && controls.padAxis[b.code] >= kPadAxisHeld;
    case InputControl::PadAxisMinus:
        return padAxis && controls.padAxis[b.code] <= -kPadAxisHeld;
    }
    return false;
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
